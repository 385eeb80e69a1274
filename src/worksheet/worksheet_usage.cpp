// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_usage.h"

#include "texts/texts.h"

namespace morvane {

// Makes the help and version texts; the help takes every language's code, joined by commas.
std::string WorksheetHelpText(Language language) {
  std::string codes;
  for (const Language each : AllLanguages()) {
    if (!codes.empty()) codes += ", ";
    codes += About(each).code;
  }
  return Say(Message::cli_worksheet_help, language, {codes});
}

// MORVANE_VERSION must expand to a string literal: the pieces join at compile time.
std::string WorksheetVersionText() { return "morvane-worksheet " MORVANE_VERSION "\n"; }

}  // namespace morvane
