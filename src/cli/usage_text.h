// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What --help and --version print.

namespace morvane {

std::string HelpText();
std::string VersionText();

}  // namespace morvane
