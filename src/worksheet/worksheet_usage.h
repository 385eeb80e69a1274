// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What morvane-worksheet's --help and --version print.

namespace morvane {

std::string WorksheetHelpText();
std::string WorksheetVersionText();

}  // namespace morvane
