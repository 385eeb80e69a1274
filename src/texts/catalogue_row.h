// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "texts/languages_generated.h"
#include "texts/messages_generated.h"
#include "texts/text_direction.h"

// What compile_catalogues.py writes for each language (catalogues_generated.h): its row of
// po/languages.tsv, every message's forms (one, or one a plural form) and the rule that picks
// a plural form for a number.

namespace morvane {

struct LanguageRow {
  std::string_view code;  // "fr", "pt_BR": the catalogue's name, the page's lang attribute
  std::string_view name;  // in the language itself: "Français"
  char decimal_separator;
  TextDirection direction;
  std::string_view qt_catalogue;  // Qt's own translations for the window; empty for none
};

struct MessageForms {
  std::uint16_t first;  // index of the first form
  std::uint8_t count;
};

struct CatalogueRow {
  LanguageRow about;
  const std::string_view* forms;
  const MessageForms* messages;  // by Message
  std::size_t (*plural_form)(unsigned long n);
};

}  // namespace morvane
