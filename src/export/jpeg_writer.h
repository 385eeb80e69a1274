// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "export/scaled_picture.h"
#include "render/canvas.h"

// The picture as a baseline colour JFIF file at kJpegQuality, encoded by libjpeg.

namespace morvane {

// The whole file, which records the picture's resolution in dots per inch; throws ExportError
// when libjpeg cannot encode the picture.
std::vector<std::uint8_t> JpegBytes(const ScaledPicture& picture);

// Creates or replaces `path` with the JPEG, which records the picture's resolution in dots per
// inch; throws ExportError and leaves `path` as it was when the picture cannot be encoded or the
// file cannot be written.
void WriteJpeg(const ScaledPicture& picture, const std::filesystem::path& path);

// The window's save: the picture at its own size with libjpeg's defaults throughout, which
// record an aspect ratio of 1 and no resolution.
void WriteJpeg(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace morvane
