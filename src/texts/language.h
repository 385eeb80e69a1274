// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "texts/catalogue_row.h"
#include "texts/catalogues_generated.h"

// The languages Morvane speaks: one row each in po/languages.tsv, one catalogue each in po/.
// Language::fr and Language::en are always there (the window speaks both); the others are
// whatever rows the table holds.

namespace morvane {

constexpr const LanguageRow& About(Language language) {
  return kCatalogueRows[static_cast<std::size_t>(language)].about;
}

constexpr char DecimalSeparator(Language language) { return About(language).decimal_separator; }

// Every language, in the table's order.
constexpr std::array<Language, kLanguageCount> AllLanguages() {
  std::array<Language, kLanguageCount> languages{};
  for (std::size_t i = 0; i < kLanguageCount; ++i) languages[i] = static_cast<Language>(i);
  return languages;
}

// The language whose code is `code` exactly ("fr"), or nothing.
constexpr std::optional<Language> LanguageOfCode(std::string_view code) {
  for (const Language language : AllLanguages()) {
    if (About(language).code == code) return language;
  }
  return std::nullopt;
}

}  // namespace morvane
