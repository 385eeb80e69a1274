#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "render/canvas.h"

// The picture as an uncompressed Windows bitmap: 24 bits per pixel, bottom-up rows, 96 dpi.

namespace morvane {

// The whole file, headers included: what the clipboard gets and what WriteBmp saves.
std::vector<std::uint8_t> BmpBytes(const Canvas& canvas);

// Creates or replaces `path` with the bitmap; throws ExportError and leaves `path` as it was
// when the file cannot be written.
void WriteBmp(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace morvane
