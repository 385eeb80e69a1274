// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// The entry of a command-line program that must end with a message, never a signal or a
// crash, when the system's limits are reached, and whose exit status says whether all that it
// printed got out.

namespace morvane {

// Runs `run` on the program's arguments (without its name). Past `ulimit -f` a write fails with
// EFBIG and is reported like any other, standard output included, instead of the signal ending
// the program without a word; running out of memory, with the memory reserve given back, says
// "PROGRAM: out of memory" and gives exit status 1. StandardOutputLost escaping `run` says
// "PROGRAM: standard output: REASON" and gives 1; then StatusOnceOutputIsOut has the last word.
int RunWithinLimits(const char* program, int argc, char** argv,
                    int (*run)(const std::vector<std::string_view>& arguments));

}  // namespace morvane
