// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window/page_language.h"

#include <string>

namespace morvane {

namespace {

// The window's Language menu holds these two.
bool WindowSpeaks(Language language) {
  return language == Language::fr || language == Language::en;
}

// A BCP 47 tag ("pt-BR") as the table's codes are written: lower case, '_' before a country.
std::string AsCode(std::string_view tag) {
  std::string code;
  for (const char c : tag) {
    if (c == '-')
      code += '_';
    else if (c >= 'A' && c <= 'Z')
      code += static_cast<char>(c - 'A' + 'a');
    else
      code += c;
  }
  return code;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // At least one character is not a space here, so the second search succeeds: " de " gives first
  // 1, last 2 and a length of 2.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<Language> PreferredLanguage(std::string_view browser_languages) {
  std::size_t start = 0;
  // After a trailing comma start equals the size, where substr still gives an empty piece rather
  // than throwing.
  while (start <= browser_languages.size()) {
    const std::size_t end = browser_languages.find(',', start);
    // For the last piece end is npos, and substr cuts the oversized length down to what is left.
    const std::string code = AsCode(Trimmed(browser_languages.substr(start, end - start)));
    if (const std::optional<Language> language = LanguageOfCode(code)) return language;
    // Both forms of one entry are tried before the next entry: "de-CH,en" asks for "de_ch", then
    // "de", and only then "en".
    if (const std::optional<Language> language = LanguageOfCode(code.substr(0, code.find('_'))))
      return language;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return std::nullopt;
}

PageLanguage::PageLanguage(std::optional<Language> linked, std::optional<Language> preferred)
    : own_(linked ? linked : preferred) {
  if (linked && !WindowSpeaks(*linked)) held_ = linked;
}

// held_ is set only for a linked language the window does not speak; otherwise it is empty, and
// this clears own_.
void PageLanguage::WindowSwitched() { own_ = held_; }

}  // namespace morvane
