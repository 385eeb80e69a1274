#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/spawned_program.h"

// Runs morvane-render as a child process, as a script would.

namespace morvane {

inline SpawnedRun RunRenderProgram(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& standard_output = {}) {
  return RunSpawned(MORVANE_RENDER_PROGRAM, arguments, standard_output);
}

}  // namespace morvane
