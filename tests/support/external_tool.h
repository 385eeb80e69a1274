// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Independent readers of our files (ImageMagick, libjpeg-turbo's djpeg, Python's PIL), run as
// child processes. A missing tool fails the test: tools/setup.sh installs them all.

namespace morvane {

struct ToolResult {
  int exit_code;
  std::string output;  // what the tool printed on stdout
};

ToolResult RunTool(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace morvane
