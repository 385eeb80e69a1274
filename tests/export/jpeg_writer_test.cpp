// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/jpeg_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "export/bmp_writer.h"
#include "export/test_pattern.h"
#include "support/external_tool.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace morvane {
namespace {

// Before each test, a new fixture draws the pattern and writes it as a JPEG into its own scratch
// folder. The members are initialised in the order they are declared, so folder_ must stay above
// path_, which is built from it.
class JpegWriterTest : public testing::Test {
protected:
  void SetUp() override { WriteJpeg(pattern_, path_); }

  const Canvas pattern_ = TestPattern();
  ScratchFolder folder_;
  const std::filesystem::path path_ = folder_ / "oscillogram01.JPG";
};

TEST_F(JpegWriterTest, IdentifySeesABaselineColourJfifAtQuality90) {
  const ToolResult identify = RunTool(MORVANE_IDENTIFY, {"-verbose", path_.string()});
  ASSERT_EQ(identify.exit_code, 0);
  const char* const kLines[] = {
      "Format: JPEG (Joint Photographic Experts Group JFIF format)",
      "Geometry: 541x285+0+0",
      "Colorspace: sRGB",
      "Quality: 90",
      "Interlace: None",                    // not progressive
      "jpeg:colorspace: 2",                 // YCbCr
      "jpeg:sampling-factor: 2x2,1x1,1x1",  // three components
  };
  for (const char* line : kLines) {
    // The leading spaces and the final newline make each entry match up to the end of its line, so
    // "Quality: 90" cannot be satisfied by a longer value.
    EXPECT_NE(identify.output.find(std::string("  ") + line + "\n"), std::string::npos) << line;
  }
}

// The payload leaves out both the marker and the two length bytes.
struct Segment {
  std::uint8_t marker;
  std::vector<std::uint8_t> payload;
};

// The marker segments between the start of the image and the start of the scan.
std::vector<Segment> HeaderSegments(const std::vector<std::uint8_t>& bytes) {
  std::vector<Segment> segments;
  // Skips the two bytes of the start-of-image marker, which carries no length.
  std::size_t at = 2;
  // Four bytes are needed for a marker and its length. The walk ends at 0xDA, the start of scan,
  // because entropy-coded data follows it.
  while (at + 4 <= bytes.size() && bytes[at] == 0xFF && bytes[at + 1] != 0xDA) {
    // The length is big-endian and counts its own two bytes but not the marker.
    const std::size_t length = std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
    // A length below 2 would wrap round in length - 2, and one past the end would copy outside the
    // vector. Either ends the walk and keeps the segments found so far.
    if (length < 2 || at + 2 + length > bytes.size()) break;
    const auto payload = bytes.begin() + static_cast<std::ptrdiff_t>(at + 4);
    segments.push_back(
        {bytes[at + 1], {payload, payload + static_cast<std::ptrdiff_t>(length - 2)}});
    // Adds the marker's two bytes to the length: a first segment of length 16 starts at 2, so the
    // next one starts at 20.
    at += 2 + length;
  }
  return segments;
}

TEST_F(JpegWriterTest, FileIsJfifWithOneBaselineFrameOfThreeComponents) {
  const std::vector<std::uint8_t> bytes = FileBytes(path_);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);  // start of image
  const std::vector<Segment> segments = HeaderSegments(bytes);
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.front().marker, 0xE0);
  EXPECT_EQ(std::string(segments.front().payload.begin(), segments.front().payload.begin() + 5),
            std::string("JFIF\0", 5));

  // These pointers refer into segments, which must not be changed while they are in use.
  std::vector<const Segment*> frames;
  for (const Segment& segment : segments) {
    // Start-of-frame markers run from 0xC0 to 0xCF, except for 0xC4 (Huffman tables), 0xC8
    // (reserved) and 0xCC (arithmetic conditioning). Collecting every kind lets the count below
    // detect a second frame of another type.
    const bool start_of_frame = segment.marker >= 0xC0 && segment.marker <= 0xCF &&
                                segment.marker != 0xC4 && segment.marker != 0xC8 &&
                                segment.marker != 0xCC;
    if (start_of_frame) frames.push_back(&segment);
  }
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0]->marker, 0xC0);  // baseline sequential
  const std::vector<std::uint8_t>& frame = frames[0]->payload;
  ASSERT_GE(frame.size(), 6u);
  EXPECT_EQ(frame[0], 8);                    // bits per sample
  // Sizes are stored high byte first: 01 1D is 285.
  EXPECT_EQ(frame[1] << 8 | frame[2], 285);  // rows
  EXPECT_EQ(frame[3] << 8 | frame[4], 541);  // columns
  EXPECT_EQ(frame[5], 3);                    // components
}

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// Decodes with libjpeg-turbo's own command-line decoder into a binary PPM.
DecodedPicture DecodeWithDjpeg(const std::filesystem::path& path) {
  const ToolResult djpeg = RunTool(MORVANE_DJPEG, {"-ppm", path.string()});
  EXPECT_EQ(djpeg.exit_code, 0);
  std::istringstream ppm(djpeg.output);
  std::string magic;
  int max_value = 0;
  DecodedPicture picture;
  ppm >> magic >> picture.width >> picture.height >> max_value;
  // Exactly one whitespace byte separates the header from the pixels. Skipping more would lose
  // data, since a pixel byte may have the value of a space or a newline.
  ppm.get();
  EXPECT_EQ(magic, "P6");
  EXPECT_EQ(max_value, 255);
  // After that byte the stream position is the offset of the first pixel in the output.
  const auto start = djpeg.output.begin() + ppm.tellg();
  picture.rgb.assign(start, djpeg.output.end());
  return picture;
}

// Pixels are found from the decoded width, so the caller must first check that both pictures have
// the same size.
int ChannelError(const DecodedPicture& decoded, const Canvas& canvas, int x, int y, int channel) {
  const Colour drawn = canvas.Pixel(x, y);
  const int expected = channel == 0 ? RedOf(drawn) : channel == 1 ? GreenOf(drawn) : BlueOf(drawn);
  const std::size_t at = static_cast<std::size_t>((y * decoded.width + x) * 3 + channel);
  // Both operands are ints here, so the difference may be negative before abs.
  return std::abs(decoded.rgb[at] - expected);
}

// One colour over the 16 x 16 block at (bx, by) and its eight neighbours: there chroma
// subsampling and block edges cannot bleed another colour in.
bool QuietBlock(const Canvas& canvas, int bx, int by) {
  // The block's top left pixel must lie inside the canvas; the calling loops ensure this.
  const Colour colour = canvas.Pixel(bx * 16, by * 16);
  // Neighbours beyond the edge are left out by clipping: block (0, 0) checks x and y from 0 to 31,
  // and the last row of blocks, by = 17, checks y from 256 to 284.
  for (int y = std::max(0, (by - 1) * 16); y < std::min(Canvas::kHeight, (by + 2) * 16); ++y) {
    for (int x = std::max(0, (bx - 1) * 16); x < std::min(Canvas::kWidth, (bx + 2) * 16); ++x) {
      if (canvas.Pixel(x, y) != colour) return false;
    }
  }
  return true;
}

TEST_F(JpegWriterTest, DecodedPixelsStayWithinJpegErrorOfThePicture) {
  const DecodedPicture decoded = DecodeWithDjpeg(path_);
  ASSERT_EQ(decoded.width, 541);
  ASSERT_EQ(decoded.height, 285);
  // The size is asserted before any pixel is compared, because ChannelError indexes without a
  // check.
  ASSERT_EQ(decoded.rgb.size(), std::size_t{541 * 285 * 3});

  long total_error = 0;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        total_error += ChannelError(decoded, pattern_, x, y, channel);
      }
    }
  }
  // The mean is taken per colour component, not per pixel, hence the factor 3.
  const double mean_error = static_cast<double>(total_error) / (541 * 285 * 3);
  EXPECT_LT(mean_error, 2.5);  // 1.66 measured: thin coloured lines lose their chroma

  std::set<Colour> quiet_colours;
  int worst_quiet_error = 0;
  // Neither side is a multiple of 16, so the last row and the last column of blocks are only 13
  // pixels deep or wide. The inner loops clip to that.
  for (int by = 0; by * 16 < Canvas::kHeight; ++by) {
    for (int bx = 0; bx * 16 < Canvas::kWidth; ++bx) {
      if (!QuietBlock(pattern_, bx, by)) continue;
      // Records which colours were really tested. Were no block quiet, the worst error would stay
      // 0 and its limit would pass without having checked a pixel.
      quiet_colours.insert(pattern_.Pixel(bx * 16, by * 16));
      for (int y = by * 16; y < std::min(Canvas::kHeight, by * 16 + 16); ++y) {
        for (int x = bx * 16; x < std::min(Canvas::kWidth, bx * 16 + 16); ++x) {
          for (int channel = 0; channel < 3; ++channel) {
            worst_quiet_error =
                std::max(worst_quiet_error, ChannelError(decoded, pattern_, x, y, channel));
          }
        }
      }
    }
  }
  EXPECT_EQ(quiet_colours.size(), 6u) << "every colour has a flat area";
  EXPECT_LE(worst_quiet_error, 3);  // 1 measured
}

// A JPEG saved under the name of an earlier bitmap replaces it, extension and all.
TEST_F(JpegWriterTest, ReplacesABitmapOfTheSameName) {
  const auto path = folder_ / "oscillogram01.bmp";
  WriteBmp(pattern_, path);
  WriteJpeg(pattern_, path);
  const ToolResult identify = RunTool(MORVANE_IDENTIFY, {"-format", "%m %w %h", path.string()});
  EXPECT_EQ(identify.exit_code, 0);
  EXPECT_EQ(identify.output, "JPEG 541 285");
  // The same canvas was written to both paths, so equal bytes show that nothing of the earlier
  // bitmap remains and that the file name does not affect the encoding.
  EXPECT_EQ(FileBytes(path), FileBytes(path_));
}

}  // namespace
}  // namespace morvane
