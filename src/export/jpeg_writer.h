#pragma once

#include <filesystem>

#include "render/canvas.h"

// The picture as a baseline colour JFIF file at quality 90, encoded by libjpeg.

namespace morvane {

// Creates or replaces `path` with the JPEG; throws ExportError and leaves `path` as it was
// when the picture cannot be encoded or the file cannot be written.
void WriteJpeg(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace morvane
