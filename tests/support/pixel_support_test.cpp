// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/canvas.h"
#include "render/colours.h"
#include "support/pixel_assertions.h"
#include "support/pixel_queries.h"
#include "support/png_io.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Tests the pixel helpers and the PNG reader and writer, partly with ImageMagick's convert as a
// second opinion. SamplePicture supplies a canvas whose pixels are known, and ScratchFolder gives
// a test that needs files a folder named after it, emptied at the start and deleted at the end of
// the scope. The MatchesGolden test is a sequence in which each step relies on the file and
// environment left by the one before.
class ScratchFolder {
public:
  ScratchFolder()
      : path_(fs::temp_directory_path() /
              ("morvane-support-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // Files left by an interrupted run must go, or the golden test would find a golden where it
    // expects none.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

private:
  fs::path path_;
};

// Every named colour, an odd one, and the corners, so that a swapped channel or a flipped
// axis shows.
Canvas SamplePicture() {
  Canvas canvas;
  const Colour colours[] = {clBlack, clRed, clBlue, clGreen, clPurple, 0x123456};
  // Row 3 is painted from x = 10 to 15, which puts clRed at 11 and clBlue at 12; the tests below
  // count on these places.
  for (int i = 0; i < 6; ++i) canvas.SetPixel(10 + i, 3, colours[i]);
  // Three different bytes: with red and blue swapped this would read 0x030201.
  canvas.SetPixel(0, 0, 0x010203);
  canvas.SetPixel(Canvas::kWidth - 1, 0, 0xFEDCBA);
  canvas.SetPixel(0, Canvas::kHeight - 1, 0x808080);
  canvas.SetPixel(Canvas::kWidth - 1, Canvas::kHeight - 1, 0x00FF00);
  return canvas;
}

TEST(PngFiles, RoundTripAndReadTheSameByAnIndependentDecoder) {
  const ScratchFolder folder;
  const fs::path png = folder.Path() / "sample.png";
  const Canvas picture = SamplePicture();
  WritePng(picture, png);
  // This alone would pass if writing and reading made the same mistake, such as both swapping two
  // channels, so the file is decoded by convert as well.
  EXPECT_TRUE(MatchesPicture(ReadPng(png), picture));

  const fs::path raw = folder.Path() / "sample.rgb";
  // Raw rgb output at depth 8 has no header and takes three bytes a pixel, in row order.
  const std::string command = "convert '" + png.string() + "' -depth 8 'rgb:" + raw.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(raw, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  // Guards the indexing below, which reads up to the last byte of the picture.
  ASSERT_EQ(bytes.size(), std::size_t{3} * Canvas::kWidth * Canvas::kHeight);
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const std::size_t i = 3 * static_cast<std::size_t>(y * Canvas::kWidth + x);
      const Colour decoded = Colour{bytes[i]} << 16 | Colour{bytes[i + 1]} << 8 | bytes[i + 2];
      // An ASSERT stops at the first wrong pixel instead of printing a message for each one.
      ASSERT_EQ(decoded, picture.Pixel(x, y)) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST(PngFiles, ReadingRefusesAMissingFileAndAnotherSize) {
  const ScratchFolder folder;
  EXPECT_THROW(ReadPng(folder.Path() / "missing.png"), std::runtime_error);
  const fs::path small = folder.Path() / "small.png";
  // A valid PNG of another size, so that the refusal comes from its dimensions and not from a
  // broken file.
  const std::string command = "convert -size 10x10 xc:white '" + small.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_THROW(ReadPng(small), std::runtime_error);
}

TEST(PixelQueries, NameCountAndBound) {
  EXPECT_EQ(ColourName(clPurple), "clPurple");
  EXPECT_EQ(ColourName(0x123456), "#123456");
  const Canvas picture = SamplePicture();
  EXPECT_EQ(CountColour(picture, clRed), 1);
  // The region has 80 pixels, of which 7 are painted: the six colours in row 3 and the corner at
  // (0, 0).
  EXPECT_EQ(CountColour(picture, clWhite, {0, 0, 20, 4}), 20 * 4 - 7);
  // Clipping leaves just the pixel (0, 0) of this region.
  EXPECT_EQ(CountColour(picture, 0x010203, {-5, -5, 1, 1}), 1);
  EXPECT_EQ(PaintedBounds(picture), kWholePicture);
  // Only the bottom left corner has this colour; white now counts as painted, so the left column
  // and the bottom row still reach the edges.
  EXPECT_EQ(PaintedBounds(picture, 0x808080), kWholePicture);
  EXPECT_EQ(PaintedBoundsOf(picture, clBlue), (Rect{12, 3, 13, 4}));
  EXPECT_EQ(PaintedBoundsOf(picture, 0x654321), std::nullopt);
  EXPECT_EQ(PaintedBounds(Canvas()), std::nullopt);
}

TEST(PixelsAre, ShowsTheFirstDifferenceAndBothPictures) {
  Canvas canvas;
  canvas.SetPixel(2, 1, clRed);
  canvas.SetPixel(3, 1, 0x123456);
  // A legend passed in replaces the default one, so here '?' stands for a colour of its own and is
  // matched like any other character.
  EXPECT_TRUE(
      PixelsAre(canvas, {1, 1, 4, 2}, {".R?"}, {{'.', clWhite}, {'R', clRed}, {'?', 0x123456}}));

  // The default legend has no 0x123456, so the pixel at (3, 1) shows as '?'. It differs too, but
  // (2, 1) comes first.
  const testing::AssertionResult wrong = PixelsAre(canvas, {1, 0, 4, 2}, {"...", ".B."});
  ASSERT_FALSE(wrong);
  const std::string message = wrong.message();
  EXPECT_NE(message.find("first at (2, 1): expected clBlue, actual clRed"), std::string::npos)
      << message;
  // Only the second row ends in the mark, since the first one matches.
  EXPECT_NE(message.find("...        ...\n.B.        .R?   <"), std::string::npos) << message;
}

TEST(PixelsAre, RefusesAMisshapenExpectation) {
  const Canvas canvas;
  EXPECT_FALSE(PixelsAre(canvas, {0, 0, 3, 2}, {"...", ".."}));
  EXPECT_FALSE(PixelsAre(canvas, {0, 0, 3, 2}, {"..."}));
  // The shape fits here, so the refusal comes from 'x', which the legend lacks.
  EXPECT_FALSE(PixelsAre(canvas, {0, 0, 3, 1}, {".x."}));
  // The canvas is blank and the art all white, so it is the region, reaching past the right edge,
  // that is refused.
  EXPECT_FALSE(PixelsAre(canvas, {539, 0, 542, 1}, {"..."}));
}

TEST(MatchesGolden, WritesOnRequestThenComparesAndLeavesActualAndDiff) {
  const ScratchFolder folder;
  const fs::path golden = folder.Path() / "golden_sample.png";
  Canvas picture = SamplePicture();
  // Without a golden the check fails and writes none, so a missing file cannot pass unnoticed.
  EXPECT_FALSE(MatchesGolden(picture, golden.string()));

  ASSERT_EQ(setenv("MORVANE_UPDATE_GOLDENS", "1", 1), 0);
  EXPECT_TRUE(MatchesGolden(picture, golden.string()));
  // Left set, the variable would make the later calls overwrite the golden and pass instead of
  // comparing.
  ASSERT_EQ(unsetenv("MORVANE_UPDATE_GOLDENS"), 0);
  EXPECT_TRUE(MatchesGolden(picture, golden.string()));

  picture.SetPixel(7, 9, clRed);
  picture.SetPixel(20, 30, clRed);
  // (7, 9) is reported because its row comes before that of (20, 30).
  const testing::AssertionResult changed = MatchesGolden(picture, golden.string());
  ASSERT_FALSE(changed);
  EXPECT_NE(std::string(changed.message())
                .find("2 pixels differ, first at (7, 9): expected RGB(255, 255, 255), actual "
                      "RGB(255, 0, 0)"),
            std::string::npos)
      << changed.message();
  // These two land in the working folder, outside the scratch folder, so its destructor does not
  // delete them and the test does so itself at the end.
  const fs::path actual = fs::current_path() / "golden_sample.actual.png";
  const fs::path diff = fs::current_path() / "golden_sample.diff.png";
  EXPECT_TRUE(MatchesPicture(ReadPng(actual), picture));
  const Canvas diff_picture = ReadPng(diff);
  // The sample's own red pixel at (11, 3) is unchanged and fades to grey: 255 * 299 / 1000 is 76,
  // a quarter of that 19, and 191 + 19 = 210. So the count is 2 and not 3.
  EXPECT_EQ(CountColour(diff_picture, clRed), 2);
  EXPECT_EQ(diff_picture.Pixel(7, 9), clRed);
  fs::remove(actual);
  fs::remove(diff);
}

}  // namespace
}  // namespace morvane
