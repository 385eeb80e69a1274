// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

// What the build's tools write for the pages: `text` into the file at `path`, or false and a
// line on stderr naming `program` and the file.

namespace morvane {

inline bool WriteBuildFile(std::string_view program, const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (file) return true;
  std::cerr << program << ": cannot write " << path << "\n";
  return false;
}

}  // namespace morvane
