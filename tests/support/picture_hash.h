// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "render/canvas.h"

namespace morvane {

// FNV-1a over the pixels as stored, 0xFFRRGGBB each: one number for a whole picture, the same
// on every build that draws the same pixels.
std::uint64_t PictureHash(const Canvas& canvas);

}  // namespace morvane
