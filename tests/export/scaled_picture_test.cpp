// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/scaled_picture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "export/bmp_writer.h"
#include "export/jpeg_writer.h"
#include "export/png_writer.h"
#include "export/test_pattern.h"
#include "support/external_tool.h"
#include "support/scratch_folder.h"

namespace morvane {
namespace {

// Compares the enlarged rows with the canvas pixel by pixel, then writes files and has
// ImageMagick's identify report the size and resolution they record. Using an outside reader means
// a mistake in a writer cannot be hidden by a matching one in the project's own code. The tests
// share the 541 by 285 test pattern.
TEST(ScaledPicture, EveryPixelBecomesABlockOfItsColour) {
  const Canvas pattern = TestPattern();
  for (const int scale : {1, 2, 3, 8}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const ScaledPicture picture(pattern, scale);
    ASSERT_EQ(picture.Width(), 541 * scale);
    ASSERT_EQ(picture.Height(), 285 * scale);
    // One buffer of exactly the picture's width, refilled by each CopyRow.
    std::vector<Colour> row(static_cast<std::size_t>(picture.Width()));
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      picture.CopyRow(y, row);
      for (int x = 0; x < picture.Width(); ++x) {
        // Integer division finds the source pixel: at scale 3, columns 3 to 5 all come from column
        // 1.
        if (row[static_cast<std::size_t>(x)] != pattern.Pixel(x / scale, y / scale)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

// Printed at the resolution the file records, the picture keeps its size on a 96 dpi screen.
// BMP and PNG store whole pixels per metre: 96 dpi is 3779.5, stored as 3780.
TEST(ScaledPicture, EveryFormatRecordsScaleTimes96PixelsPerInch) {
  const ScratchFolder folder;
  const Canvas pattern = TestPattern();
  struct Case {
    int scale;
    const char* name;
    // This pointer type selects the overloads that take a ScaledPicture, which record a
    // resolution.
    void (*write)(const ScaledPicture&, const std::filesystem::path&);
    const char* format_and_size;
    // Rounding comes after scaling: 3 * 3779.53 is 11338.6, stored as 11339 and shown as 113.39.
    // Multiplying the rounded 3780 would give 113.40.
    double resolution;  // as identify gives it, in the unit that follows
    const char* unit;
  };
  const Case kCases[] = {
      {1, "a.png", WritePngFile, "PNG 541x285", 37.80, "PixelsPerCentimeter"},
      {3, "b.png", WritePngFile, "PNG 1623x855", 113.39, "PixelsPerCentimeter"},
      {8, "c.png", WritePngFile, "PNG 4328x2280", 302.36, "PixelsPerCentimeter"},
      {1, "a.bmp", WriteBmp, "BMP3 541x285", 37.80, "PixelsPerCentimeter"},
      {3, "b.bmp", WriteBmp, "BMP3 1623x855", 113.39, "PixelsPerCentimeter"},
      {1, "a.jpg", WriteJpeg, "JPEG 541x285", 96, "PixelsPerInch"},
      {3, "b.jpg", WriteJpeg, "JPEG 1623x855", 288, "PixelsPerInch"},
      {8, "c.jpg", WriteJpeg, "JPEG 4328x2280", 768, "PixelsPerInch"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder / c.name;
    c.write(ScaledPicture(pattern, c.scale), path);
    const ToolResult identify =
        RunTool(MORVANE_IDENTIFY, {"-ping", "-format", "%m %G\\n%x\\n%y\\n%U", path.string()});
    EXPECT_EQ(identify.exit_code, 0);
    std::istringstream lines(identify.output);
    std::string format_and_size, unit;
    double x = 0, y = 0;
    // The first line holds a space, so it is read whole; the remaining values are split at white
    // space.
    std::getline(lines, format_and_size);
    lines >> x >> y >> unit;
    EXPECT_EQ(format_and_size, c.format_and_size);
    EXPECT_NEAR(x, c.resolution, 1e-9);
    EXPECT_NEAR(y, c.resolution, 1e-9);
    EXPECT_EQ(unit, c.unit);
  }
}

// The window's JPEG keeps libjpeg's defaults, an aspect ratio with no resolution.
TEST(ScaledPicture, TheWindowsJpegRecordsNoResolution) {
  const ScratchFolder folder;
  // Passes the canvas itself, not a ScaledPicture: even at scale 1 the latter would record 96 dpi.
  WriteJpeg(TestPattern(), folder / "window.jpg");
  const ToolResult identify =
      RunTool(MORVANE_IDENTIFY, {"-format", "%m %G %U", (folder / "window.jpg").string()});
  EXPECT_EQ(identify.output, "JPEG 541x285 Undefined");
}

}  // namespace
}  // namespace morvane
