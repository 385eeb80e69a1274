// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/shared/html_text.h"

namespace morvane {

// Escapes ampersands, angle brackets and double quotes in one pass, so the ampersands it writes
// are not escaped again; apostrophes pass unchanged, so attributes need double quotes.
std::string HtmlText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace morvane
