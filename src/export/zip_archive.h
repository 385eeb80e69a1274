// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Files as one zip archive, each stored as it is: the pictures in it are compressed already, and
// the bytes depend on nothing but the files, whatever the clock or the zlib. Every entry is dated
// 1980-01-01 00:00, the format's first day, and its name is marked UTF-8.

namespace morvane {

struct ZipEntry {
  std::string name;  // "pictures/v07-2.png": '/' between folders, no leading '/'
  std::vector<std::uint8_t> bytes;
};

// The whole archive, the entries in their order. Throws ExportError when two entries share a
// name, or when the entries are more or larger than a zip without its 64-bit extension holds.
std::vector<std::uint8_t> ZipArchive(std::span<const ZipEntry> entries);

}  // namespace morvane
