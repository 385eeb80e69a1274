// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/locale_language.h"

#include <cstdlib>
#include <optional>

namespace morvane {

// Reduces a locale string to a catalogue code in two tries, the more specific first; the
// environment lookup settles on one variable and passes its value through the same matching.
Language LanguageOfLocale(std::string_view locale) {
  // language[_COUNTRY][.codeset][@modifier]
  const std::string_view with_country = locale.substr(0, locale.find_first_of(".@"));
  if (const std::optional<Language> language = LanguageOfCode(with_country)) return *language;
  if (const std::optional<Language> language =
          LanguageOfCode(with_country.substr(0, with_country.find('_'))))
    return *language;
  return Language::en;
}

Language LanguageOfEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides even if its locale matches no language: LC_ALL=C gives
    // English although LANG holds fr_FR.
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  }
  return Language::en;
}

}  // namespace morvane
