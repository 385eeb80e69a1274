// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/canvas.h"

// A picture that shows any slip of a writer: a distinct colour in each corner, the last column
// and the last row striped with all six colours, a tile of each colour on flat ground, lines
// in the channel colours and one pixel whose three bytes all differ.

namespace morvane {

inline constexpr Colour kOddColour = 0x123456;
inline constexpr Point kOddPixel = {271, 33};

// Tiles are 48 pixels square and sit on the 16-pixel grid, so that JPEG blocks are flat.
inline constexpr int kTileSize = 48;
inline constexpr int kTileTop = 96;
constexpr int TileLeft(int index) { return 32 + 80 * index; }

Canvas TestPattern();

}  // namespace morvane
