// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "render/canvas.h"

namespace morvane {

// The canvas's 0xFFRRGGBB pixels as the page's ImageData holds them: red, green, blue and
// alpha bytes, row by row.
void PictureToRgba(const Canvas& picture, std::vector<std::uint8_t>& rgba);

}  // namespace morvane
