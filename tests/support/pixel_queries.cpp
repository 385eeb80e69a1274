// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pixel_queries.h"

#include <algorithm>
#include <cstdio>

namespace morvane {

namespace {

// Answers questions about a canvas by scanning its pixels: the name of a colour, how often it
// occurs, and the box around certain pixels. Both bounds functions pass their condition to
// BoundsWhere and differ only in whether they look for a colour or for all but one.
template <typename Wanted>
std::optional<Rect> BoundsWhere(const Canvas& canvas, Wanted wanted) {
  std::optional<Rect> bounds;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (!wanted(canvas.Pixel(x, y))) continue;
      if (!bounds) {
        // right and bottom lie one past the pixel: a lone pixel at (12, 3) gives {12, 3, 13, 4}.
        bounds = Rect{x, y, x + 1, y + 1};
        continue;
      }
      bounds->left = std::min(bounds->left, x);
      bounds->right = std::max(bounds->right, x + 1);
      // Rows are visited from the top, so the first hit fixes top and the current row is always
      // the lowest so far; only the columns need min and max.
      bounds->bottom = y + 1;
    }
  }
  return bounds;
}

}  // namespace

std::string ColourName(Colour colour) {
  switch (colour) {
    case clWhite:
      return "clWhite";
    case clBlack:
      return "clBlack";
    case clRed:
      return "clRed";
    case clBlue:
      return "clBlue";
    case clGreen:
      return "clGreen";
    case clPurple:
      return "clPurple";
    default:
      break;
  }
  // Room for '#', six digits and the closing null; the mask below keeps the number within six
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
  return text;
}

int CountColour(const Canvas& canvas, Colour colour, Rect region) {
  int count = 0;
  // Clipping keeps Pixel within the picture, and a region wholly outside it counts 0.
  for (int y = std::max(region.top, 0); y < std::min(region.bottom, Canvas::kHeight); ++y) {
    for (int x = std::max(region.left, 0); x < std::min(region.right, Canvas::kWidth); ++x) {
      if (canvas.Pixel(x, y) == colour) ++count;
    }
  }
  return count;
}

std::optional<Rect> PaintedBounds(const Canvas& canvas, Colour background) {
  return BoundsWhere(canvas, [background](Colour c) { return c != background; });
}

std::optional<Rect> PaintedBoundsOf(const Canvas& canvas, Colour colour) {
  return BoundsWhere(canvas, [colour](Colour c) { return c == colour; });
}

}  // namespace morvane
