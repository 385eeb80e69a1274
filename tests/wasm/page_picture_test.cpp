// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "render/canvas.h"
#include "web/shared/picture_rgba.h"

namespace morvane {
namespace {

// The canvas's bytes are R, G, B, A for every pixel, the last one (the count is odd) included.
TEST(PictureToRgba, EveryPixelIsRedGreenBlueOpaque) {
  Canvas canvas;
  const struct {
    int x, y;
    Colour colour;
  } kCases[] = {
      {0, 0, 0x123456},
      {1, 0, 0xABCDEF},
      {Canvas::kWidth - 2, Canvas::kHeight - 1, 0x010203},
      {Canvas::kWidth - 1, Canvas::kHeight - 1, 0xFE8001},
  };
  for (const auto& pixel : kCases) canvas.SetPixel(pixel.x, pixel.y, pixel.colour);
  std::vector<std::uint8_t> rgba;
  PictureToRgba(canvas, rgba);
  ASSERT_EQ(rgba.size(), std::size_t{4} * Canvas::kWidth * Canvas::kHeight);
  for (const auto& pixel : kCases) {
    const std::size_t at = 4 * (std::size_t(pixel.y) * Canvas::kWidth + std::size_t(pixel.x));
    const std::array<std::uint8_t, 4> expected = {std::uint8_t(pixel.colour >> 16),
                                                  std::uint8_t(pixel.colour >> 8),
                                                  std::uint8_t(pixel.colour), 0xFF};
    EXPECT_EQ((std::array{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]}), expected)
        << "pixel (" << pixel.x << ", " << pixel.y << ")";
  }
  // A white pixel between them.
  EXPECT_EQ((std::array{rgba[8], rgba[9], rgba[10], rgba[11]}),
            (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

}  // namespace
}  // namespace morvane
