// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "worksheet/exercise.h"

// A class set as the pages show it: per variant, its exercises with the command that redraws
// each one's oscillogram.

namespace morvane {

struct SetExercise {
  Exercise exercise;
  std::vector<std::string> command;  // "morvane-render" and its arguments
};

using ClassSet = std::vector<std::vector<SetExercise>>;

}  // namespace morvane
