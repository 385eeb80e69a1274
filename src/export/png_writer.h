// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "export/scaled_picture.h"

// The picture as a PNG file, encoded by libpng: indexes into a palette of its colours (8-bit RGB
// beyond 256 colours), and its resolution (pHYs).

namespace morvane {

// The whole file; throws ExportError when libpng cannot encode the picture.
std::vector<std::uint8_t> PngBytes(const ScaledPicture& picture);

// Creates or replaces `path` with the PNG; throws ExportError and leaves `path` as it was when
// the picture cannot be encoded or the file cannot be written.
void WritePngFile(const ScaledPicture& picture, const std::filesystem::path& path);

}  // namespace morvane
