// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace morvane {

// Declares the helper that gives tests a file's raw bytes.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path);

}  // namespace morvane
