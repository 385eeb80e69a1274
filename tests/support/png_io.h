// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "render/canvas.h"

// Pictures as 8-bit RGB PNG files, for goldens and for looking at a failure.

namespace morvane {

// Throws std::runtime_error when the file cannot be written.
void WritePng(const Canvas& canvas, const std::filesystem::path& path);

// Throws std::runtime_error when the file cannot be read or is not 541 x 285.
Canvas ReadPng(const std::filesystem::path& path);

}  // namespace morvane
