// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/language_word.h"

#include "model/word_key.h"

namespace morvane {

namespace {

constexpr struct {
  std::string_view word;
  Language language;
} kLanguageWords[] = {{"fr", Language::French}, {"en", Language::English}};

}  // namespace

std::optional<Language> ReadLanguageWord(std::string_view word) {
  const std::string key = WordKey(word);
  for (const auto& row : kLanguageWords) {
    if (key == row.word) return row.language;
  }
  return std::nullopt;
}

std::string KnownLanguageWords() {
  std::string known;
  for (const auto& row : kLanguageWords)
    known += (known.empty() ? "" : ", ") + std::string(row.word);
  return known;
}

}  // namespace morvane
