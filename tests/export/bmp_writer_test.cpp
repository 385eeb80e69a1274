// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "export/test_pattern.h"
#include "support/external_tool.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace morvane {
namespace {

// 541 pixels of 3 bytes are 1623 bytes, padded to 1624.
constexpr std::size_t kRowSize = 1624;
// The file header takes 14 bytes and the information header 40. A 24-bit picture has no palette
// here, so the pixels follow at once, at byte 54.
constexpr std::size_t kPixelOffset = 14 + 40;

// Goes from the last byte down to the first, so the first ends in the lowest bits: 1D 02 gives
// 0x021D, which is 541. The caller keeps offset + size within the vector and size at 4 or less.
std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | bytes[offset + static_cast<std::size_t>(i)];
  }
  return value;
}

std::string Hex(Colour colour) {
  // Room for six hexadecimal digits and the terminating null; a colour is 0xRRGGBB.
  char text[8];
  std::snprintf(text, sizeof text, "%06X", colour);
  return text;
}

TEST(BmpWriter, HeadersDescribeA24BitBottomUpPictureAt96Dpi) {
  ScratchFolder folder;
  const Canvas pattern = TestPattern();
  WriteBmp(pattern, folder / "oscillogram01.bmp");
  const std::vector<std::uint8_t> bytes = FileBytes(folder / "oscillogram01.bmp");

  // Stops the test on a short file, before the fixed offsets below are indexed. The sum is 54 +
  // 1624 × 285 = 462894 bytes.
  ASSERT_EQ(bytes.size(), kPixelOffset + kRowSize * 285);
  // The file holds exactly what BmpBytes returns at scale 1, which lets the next test examine the
  // bytes in memory without writing a file.
  EXPECT_EQ(bytes, BmpBytes(ScaledPicture(pattern, 1)));
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  struct Field {
    const char* name;
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  // Offsets count from the start of the file, so the information header's fields begin at 14. The
  // resolution is 96 / 0.0254 = 3779.5 pixels per metre, rounded to 3780.
  const Field kFields[] = {
      {"file size", 2, 4, 462894},
      {"reserved", 6, 4, 0},
      {"offset of the pixels", 10, 4, 54},
      {"information header size", 14, 4, 40},
      {"width", 18, 4, 541},
      {"height, positive for bottom-up rows", 22, 4, 285},
      {"planes", 26, 2, 1},
      {"bits per pixel", 28, 2, 24},
      {"compression", 30, 4, 0},
      {"size of the pixels", 34, 4, 462840},
      {"horizontal pixels per metre", 38, 4, 3780},
      {"vertical pixels per metre", 42, 4, 3780},
      {"colours used", 46, 4, 0},
      {"important colours", 50, 4, 0},
  };
  for (const Field& field : kFields) {
    EXPECT_EQ(LittleEndian(bytes, field.offset, field.size), field.value) << field.name;
  }
}

TEST(BmpWriter, RowsRunBottomUpInBlueGreenRedOrderWithZeroPadding) {
  const std::vector<std::uint8_t> bytes = BmpBytes(ScaledPicture(TestPattern(), 1));
  struct Sample {
    const char* name;
    int x;
    int y;
    std::uint8_t blue, green, red;
  };
  const Sample kSamples[] = {
      {"top left", 0, 0, 0x00, 0x00, 0xFF},
      {"top right", 540, 0, 0xFF, 0x00, 0x00},
      {"bottom left", 0, 284, 0x00, 0x80, 0x00},
      {"bottom right", 540, 284, 0x80, 0x00, 0x80},
      {"odd", kOddPixel.x, kOddPixel.y, 0x56, 0x34, 0x12},
  };
  for (const Sample& sample : kSamples) {
    // The last picture row, 284, is stored first. The top left pixel therefore sits at 54 + 284 ×
    // 1624 = 461270, and the bottom left one at 54.
    const std::size_t at = kPixelOffset + static_cast<std::size_t>(284 - sample.y) * kRowSize +
                           static_cast<std::size_t>(sample.x) * 3;
    EXPECT_EQ(bytes[at], sample.blue) << sample.name;
    EXPECT_EQ(bytes[at + 1], sample.green) << sample.name;
    EXPECT_EQ(bytes[at + 2], sample.red) << sample.name;
  }
  for (std::size_t row = 0; row < 285; ++row) {
    // A row has a single padding byte, its last, because 1623 bytes of pixels fill all the others.
    ASSERT_EQ(bytes[kPixelOffset + row * kRowSize + kRowSize - 1], 0) << "padding of row " << row;
  }
}

// PIL and ImageMagick read the file back; the extension of the name plays no part.
TEST(BmpWriter, IndependentReadersSeeEveryPixelOfThePicture) {
  ScratchFolder folder;
  const Canvas pattern = TestPattern();
  const auto path = folder / "oscillogram01.png";
  WriteBmp(pattern, path);

  const ToolResult identify = RunTool(MORVANE_IDENTIFY, {"-format", "%m %w %h", path.string()});
  EXPECT_EQ(identify.exit_code, 0);
  EXPECT_EQ(identify.output, "BMP3 541 285");  // BMP3: the 40-byte information header

  const ToolResult pil = RunTool(MORVANE_PYTHON3, {MORVANE_READ_PIXELS, path.string()});
  ASSERT_EQ(pil.exit_code, 0);
  // The script prints one line of text and then raw pixels. With no newline in the output, npos +
  // 1 wraps to 0, the header is empty and the comparison below fails.
  const std::size_t header_end = pil.output.find('\n') + 1;
  EXPECT_EQ(pil.output.substr(0, header_end), "BMP 541 285 RGB\n");
  // The exact size, 462555 bytes, must hold before the loop reads at computed offsets.
  ASSERT_EQ(pil.output.size() - header_end, std::size_t{541 * 285 * 3});
  // Mismatches are counted and only the first is described, so a wrong picture gives one message
  // rather than up to 154185.
  int differing = 0;
  std::string first;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      // Read as unsigned bytes: where char is signed, a component above 0x7F would turn negative
      // and spoil the shifts below.
      const auto* rgb = reinterpret_cast<const std::uint8_t*>(
          pil.output.data() + header_end + static_cast<std::size_t>((y * 541 + x) * 3));
      const Colour read = Colour{rgb[0]} << 16 | Colour{rgb[1]} << 8 | rgb[2];
      if (read == pattern.Pixel(x, y)) continue;
      // The count is tested before it is incremented, so the text is built for the first mismatch
      // only.
      if (differing++ == 0) {
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") reads " + Hex(read) +
                ", drawn " + Hex(pattern.Pixel(x, y));
      }
    }
  }
  EXPECT_EQ(differing, 0) << "first: " << first;
}

}  // namespace
}  // namespace morvane
