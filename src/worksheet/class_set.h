// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "settings/settings.h"

// A class set as the pages show it: per variant, its exercises with the settings their
// oscillograms are drawn from and the command that redraws each one.

namespace morvane {

struct SetExercise {
  Exercise exercise;
  Settings settings;
  std::vector<std::string> command;  // "morvane-render" and its arguments
};

using ClassSet = std::vector<std::vector<SetExercise>>;

}  // namespace morvane
