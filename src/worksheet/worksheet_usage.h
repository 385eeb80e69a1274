// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texts/language.h"

// What morvane-worksheet's --help and --version print.

namespace morvane {

std::string WorksheetHelpText(Language language);
std::string WorksheetVersionText();

}  // namespace morvane
