// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "texts/languages_generated.h"
#include "texts/messages_generated.h"
#include "texts/text_direction.h"

// What compile_catalogues.py writes (catalogues_generated.h): for each language its row of
// po/languages.tsv and the rule that picks a plural form for a number; for each message its
// forms in every language (one, or one a plural form).

namespace morvane {

struct LanguageRow {
  std::string_view code;  // "fr", "pt_BR": the catalogue's name, the page's lang attribute
  std::string_view name;  // in the language itself: "Français"
  char decimal_separator;
  TextDirection direction;
  std::string_view qt_catalogue;  // Qt's own translations for the window; empty for none
};

struct MessageForms {
  std::uint8_t first;  // index of the language's first form in the message's forms
  std::uint8_t count;
};

struct MessageTexts {
  const std::string_view* forms;  // every language's, in the table's order
  MessageForms by_language[kLanguageCount];
};

struct CatalogueRow {
  LanguageRow about;
  std::size_t (*plural_form)(unsigned long n);
};

}  // namespace morvane
