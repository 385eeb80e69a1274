// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/test_pattern.h"

#include <array>

namespace morvane {

namespace {

// Draws a fixed canvas for the tests from filled tiles, sloping lines and edges that cycle through
// six colours. Later drawing covers earlier, so the single marked pixels come last.
constexpr std::array<Colour, 6> kAllColours = {clWhite, clBlack, clRed, clBlue, clGreen, clPurple};

constexpr std::array<Colour, 5> kTileColours = {clBlack, clRed, clBlue, clGreen, clPurple};

}  // namespace

Canvas TestPattern() {
  Canvas canvas;
  for (int i = 0; i < static_cast<int>(kTileColours.size()); ++i) {
    canvas.SetBrushColour(kTileColours[static_cast<std::size_t>(i)]);
    canvas.FillRect(TileLeft(i), kTileTop, TileLeft(i) + kTileSize, kTileTop + kTileSize);
  }
  for (int ch = 1; ch <= 4; ++ch) {
    canvas.SetPenColour(ChannelColour(ch));
    canvas.MoveTo(10, 200 + 10 * ch);
    canvas.LineTo(480, 180 + 20 * ch);
  }
  canvas.SetPenColour(clBlack);
  canvas.MoveTo(0, 20);
  canvas.LineTo(500, 84);
  for (int y = 0; y < Canvas::kHeight; ++y) canvas.SetPixel(540, y, kAllColours[y % 6]);
  for (int x = 0; x < Canvas::kWidth; ++x) canvas.SetPixel(x, 284, kAllColours[x % 6]);
  // The edge loops have already coloured three of these corners, so the order matters. Four
  // different colours make a flipped or mirrored picture show.
  canvas.SetPixel(0, 0, clRed);
  canvas.SetPixel(540, 0, clBlue);
  canvas.SetPixel(0, 284, clGreen);
  canvas.SetPixel(540, 284, clPurple);
  canvas.SetPixel(kOddPixel.x, kOddPixel.y, kOddColour);
  return canvas;
}

}  // namespace morvane
