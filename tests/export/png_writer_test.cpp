// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "export/test_pattern.h"
#include "support/external_tool.h"
#include "support/scratch_folder.h"

namespace morvane {
namespace {

// The test pattern with `extra` more colours, one a pixel along the top row.
Canvas PatternWithColours(int extra) {
  Canvas canvas = TestPattern();
  // Steps of 37 keep the added colours distinct, the last of 593 being 0x105590. Columns 1 to 539
  // and rows from 1 down leave the colours on the right and bottom edges in place; i = 539 starts
  // row 2.
  for (int i = 0; i < extra; ++i)
    canvas.SetPixel(1 + i % 539, 1 + i / 539, 0x100000u + 37u * Colour(i));
  return canvas;
}

// Each way of storing the rows, at an odd and an even width: PIL must read every pixel back.
TEST(PngWriter, IndependentReaderSeesEveryPixelWhateverTheColours) {
  const ScratchFolder folder;
  struct Case {
    const char* name;
    // Added to the pattern's own 7: 249 makes 256, the most a PNG palette can hold, and 250 is the
    // first count that needs RGB.
    int extra_colours;
    int scale;
    const char* pil_header;  // P: palette indexes
  };
  const Case kCases[] = {
      {"7 colours, 4-bit indexes, odd width", 0, 1, "PNG 541 285 P"},
      {"7 colours, 4-bit indexes, enlarged", 0, 2, "PNG 1082 570 P"},
      {"17 colours, 8-bit indexes", 10, 1, "PNG 541 285 P"},
      {"256 colours, 8-bit indexes", 249, 3, "PNG 1623 855 P"},
      {"257 colours, RGB", 250, 1, "PNG 541 285 RGB"},
      {"600 colours, RGB, enlarged", 593, 2, "PNG 1082 570 RGB"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Canvas canvas = PatternWithColours(c.extra_colours);
    const std::filesystem::path path = folder / "picture.png";
    WritePngFile(ScaledPicture(canvas, c.scale), path);
    const ToolResult pil = RunTool(MORVANE_PYTHON3, {MORVANE_READ_PIXELS, path.string()});
    ASSERT_EQ(pil.exit_code, 0);
    const std::size_t newline = pil.output.find('\n');
    EXPECT_EQ(pil.output.substr(0, newline), c.pil_header);
    const std::string rgb = pil.output.substr(newline + 1);
    const int width = Canvas::kWidth * c.scale;
    // Guards the indexing below, which has no bounds check; at scale 1 this is 3 * 541 * 285 =
    // 462555 bytes.
    ASSERT_EQ(rgb.size(), std::size_t(3 * width * Canvas::kHeight * c.scale));
    int differing = 0;
    std::string first;
    for (int y = 0; y < Canvas::kHeight * c.scale; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t at = 3 * (std::size_t(y) * std::size_t(width) + std::size_t(x));
        // Plain char may be signed, so a byte such as 0xFF goes through uint8_t before it is
        // widened and shifted.
        const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(rgb[at + k]); };
        const Colour read = Colour{byte(0)} << 16 | Colour{byte(1)} << 8 | byte(2);
        if (read == canvas.Pixel(x / c.scale, y / c.scale)) continue;
        // Counts every mismatch but keeps only the first position, so a wrong picture gives one
        // message, not one per pixel.
        if (differing++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
    EXPECT_EQ(differing, 0) << "first at " << first;
  }
}

}  // namespace
}  // namespace morvane
