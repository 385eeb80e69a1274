// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "worksheet/worksheet_request.h"

namespace morvane {

// What follows "--seed " in the key and the bank to draw and grade the very same set again:
// "1700000000", and the level and the tolerance where they were asked for
// ("1700000000 --level seconde --tolerance 0.5").
std::string SameSetOptions(const WorksheetRequest& request);

// The options that ask for the teacher's own exercise again, after those, for the bank's teachers:
// " --exercise '--ch1 sine,f=1kHz ...' --ask period,amplitude --exercise-place only"; nothing
// without one. The key's header has no room for them: its pages show the picture's command.
std::string OwnExerciseOptions(const WorksheetRequest& request);

}  // namespace morvane
