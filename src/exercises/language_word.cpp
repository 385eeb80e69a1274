// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/language_word.h"

#include "model/word_key.h"

namespace morvane {

// Takes a request's word to a language by putting it and each table code through WordKey before
// comparing, and lists those codes for display; no match gives nullopt.
std::optional<Language> ReadLanguageWord(std::string_view word) {
  const std::string key = WordKey(word);
  for (const Language language : AllLanguages()) {
    if (key == WordKey(About(language).code)) return language;
  }
  return std::nullopt;
}

std::string KnownLanguageWords() {
  std::string known;
  for (const Language language : AllLanguages())
    known += (known.empty() ? "" : ", ") + std::string(About(language).code);
  return known;
}

}  // namespace morvane
