// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texts/language.h"

// What --help and --version print.

namespace morvane {

std::string HelpText(Language language);
std::string VersionText();

}  // namespace morvane
