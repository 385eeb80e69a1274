// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What a program prints, lost: on a full device, and past the file size limit in a file that a
// shell opened for appending.

namespace morvane {

// Expects the run that prints to fail with status 1 and "PROGRAM: standard output: REASON" on
// standard error, and the appended file to be given back as it was. The output must be at least
// 10 bytes long, which past 90 bytes already in the file crosses a limit of 100.
void ExpectLostOutputFailsTheRun(const std::filesystem::path& program, const std::string& name,
                                 const std::vector<std::string>& arguments);

}  // namespace morvane
