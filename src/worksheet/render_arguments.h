// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "worksheet/exercise.h"

// The exercise as morvane-render's options: the key prints them, and the worksheet's picture is
// drawn from them, so that the command redraws it exactly.

namespace morvane {

// Without the program's name and the output: "--ch1" "sine,f=250,vpp=4,noise=0,gain=1V" ...
std::vector<std::string> RenderArguments(const Exercise& exercise, std::time_t seed);

}  // namespace morvane
