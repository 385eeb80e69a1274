// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace morvane {

// Reads a whole file in binary mode, without newline translation; a file that cannot be opened
// gives an empty vector.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace morvane
