// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs one of our programs as a child process, as a script would, and keeps what it printed.

namespace morvane {

struct SpawnedRun {
  int exit_code;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Standard output goes to `standard_output` when given (its contents are then not captured).
SpawnedRun RunSpawned(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& standard_output = {});

// The same with a shell's `ulimit` on the child alone: `limit` is "-v 17000" (address space in
// KiB) or "-f 1" (file size in blocks).
SpawnedRun RunSpawnedUnderLimit(const std::string& limit, const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::filesystem::path& standard_output = {});

}  // namespace morvane
