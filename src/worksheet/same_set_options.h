// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "worksheet/worksheet_request.h"

namespace morvane {

// What follows "--seed " in the key and the bank to draw and grade the very same set again:
// "1700000000", and the level and the tolerance where they were asked for
// ("1700000000 --level seconde --tolerance 0.5").
std::string SameSetOptions(const WorksheetRequest& request);

}  // namespace morvane
