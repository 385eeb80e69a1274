#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "render/canvas.h"

// The picture as an 8-bit RGB PNG file, encoded by libpng.

namespace morvane {

// The whole file; throws ExportError when libpng cannot encode the picture.
std::vector<std::uint8_t> PngBytes(const Canvas& canvas);

// Creates or replaces `path` with the PNG; throws ExportError and leaves `path` as it was when
// the picture cannot be encoded or the file cannot be written.
void WritePngFile(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace morvane
