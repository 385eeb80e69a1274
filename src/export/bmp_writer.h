// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "export/scaled_picture.h"
#include "render/canvas.h"

// The picture as an uncompressed Windows bitmap: 24 bits per pixel, bottom-up rows, recording
// the picture's resolution.

namespace morvane {

// The whole file, headers included: what WriteBmp saves.
std::vector<std::uint8_t> BmpBytes(const ScaledPicture& picture);

// Creates or replaces `path` with the bitmap; throws ExportError and leaves `path` as it was
// when the file cannot be written.
void WriteBmp(const ScaledPicture& picture, const std::filesystem::path& path);

// The picture at its own size, 96 dpi.
void WriteBmp(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace morvane
