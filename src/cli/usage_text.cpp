// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usage_text.h"

#include "texts/texts.h"

namespace morvane {

// Supplies the help in the user's language and a version line joined from literals at compile
// time.
std::string HelpText(Language language) {
  return std::string(Text(Message::cli_render_help, language));
}

std::string VersionText() { return "morvane-render " MORVANE_VERSION "\n"; }

}  // namespace morvane
