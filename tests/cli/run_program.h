#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs morvane-render as a child process, as a script would.

namespace morvane {

struct ProgramRun {
  int exit_code;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Standard output goes to `standard_output` when given (its contents are then not captured).
ProgramRun RunRenderProgram(const std::vector<std::string>& arguments,
                            const std::filesystem::path& standard_output = {});

}  // namespace morvane
