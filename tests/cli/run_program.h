// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/spawned_program.h"

// Runs morvane-render as a child process, as a script would; a cross-build's program runs
// through its emulator, as CTest runs the tests.

namespace morvane {

inline SpawnedRun RunRenderProgram(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& standard_output = {}) {
  std::vector<std::string> words;
  std::istringstream emulator(MORVANE_RENDER_EMULATOR);
  for (std::string word; emulator >> word;) words.push_back(word);
  if (words.empty()) return RunSpawned(MORVANE_RENDER_PROGRAM, arguments, standard_output);
  words.emplace_back(MORVANE_RENDER_PROGRAM);
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunSpawned(words.front(), {words.begin() + 1, words.end()}, standard_output);
}

}  // namespace morvane
