// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/bmp_writer.h"

#include <span>

#include "export/replace_file.h"

namespace morvane {

namespace {

// Encodes a scaled picture as an uncompressed 24-bit BMP in memory, then hands the bytes to
// ReplaceFile. The file header, the info header and the pixel rows are appended in that order, and
// the sizes written in the headers come from the same RowSize and PixelBytes that the rows follow.
// A change to the row layout must therefore keep these in step.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 14 + 40 = 54: the pixels start right after the two headers, with no palette between.
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kBitsPerPixel = 24;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB

// Each row holds 3 bytes a pixel, padded to a multiple of 4.
std::uint32_t RowSize(const ScaledPicture& picture) {
  // Adding 3 before the whole division rounds up: a width of 5 needs 15 bytes, and (15 + 3) / 4 *
  // 4 gives 16.
  return (static_cast<std::uint32_t>(picture.Width()) * 3 + 3) / 4 * 4;
}

std::uint32_t PixelBytes(const ScaledPicture& picture) {
  return RowSize(picture) * static_cast<std::uint32_t>(picture.Height());
}

// Low byte first, as BMP requires, whatever the machine's own byte order; bits above the lowest 16
// are dropped.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

void PutFileHeader(std::vector<std::uint8_t>& out, const ScaledPicture& picture) {
  out.push_back('B');
  out.push_back('M');
  // The size of the whole file, headers included.
  PutU32(out, kPixelOffset + PixelBytes(picture));
  PutU32(out, 0);  // two reserved words
  PutU32(out, kPixelOffset);
}

void PutInfoHeader(std::vector<std::uint8_t>& out, const ScaledPicture& picture) {
  const auto pixels_per_metre = static_cast<std::uint32_t>(picture.PixelsPerMetre());
  PutU32(out, kInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(picture.Width()));
  PutU32(out, static_cast<std::uint32_t>(picture.Height()));  // positive: the rows run bottom-up
  PutU16(out, 1);                                             // planes
  PutU16(out, kBitsPerPixel);
  PutU32(out, kUncompressed);
  PutU32(out, PixelBytes(picture));
  PutU32(out, pixels_per_metre);
  PutU32(out, pixels_per_metre);
  PutU32(out, 0);  // colours used: no palette
  PutU32(out, 0);  // important colours: all
}

// The members follow the order of the bytes in the file, blue first, so a row can be copied out as
// it stands.
struct Bgr {
  std::uint8_t blue, green, red;
};
// Padding inside the struct would put stray bytes between pixels and make row_bytes wrong.
static_assert(sizeof(Bgr) == 3);

void PutPixelRows(std::vector<std::uint8_t>& out, const ScaledPicture& picture) {
  std::vector<Bgr> row(static_cast<std::size_t>(picture.Width()));
  const std::size_t row_bytes = 3 * row.size();
  // Starts from the last row because a positive height in the header means the bottom row is
  // stored first.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    picture.CopyRow(y, std::span(row), [](Colour colour) {
      return Bgr{static_cast<std::uint8_t>(BlueOf(colour)),
                 static_cast<std::uint8_t>(GreenOf(colour)),
                 static_cast<std::uint8_t>(RedOf(colour))};
    });
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row.data());
    out.insert(out.end(), bytes, bytes + row_bytes);
    // Fills the row up to its multiple of 4 with zeros: one byte for a width of 5, none for a
    // width of 4.
    out.resize(out.size() + RowSize(picture) - row_bytes, 0);
  }
}

}  // namespace

// The size is known beforehand, so one reservation covers all the appends.
std::vector<std::uint8_t> BmpBytes(const ScaledPicture& picture) {
  std::vector<std::uint8_t> out;
  out.reserve(kPixelOffset + PixelBytes(picture));
  PutFileHeader(out, picture);
  PutInfoHeader(out, picture);
  PutPixelRows(out, picture);
  return out;
}

// The bytes are complete before ReplaceFile is called, so a failure while encoding happens before
// the path is touched.
void WriteBmp(const ScaledPicture& picture, const std::filesystem::path& path) {
  ReplaceFile(path, BmpBytes(picture));
}

// Writes the canvas at a scale of 1.
void WriteBmp(const Canvas& canvas, const std::filesystem::path& path) {
  WriteBmp(ScaledPicture(canvas, 1), path);
}

}  // namespace morvane
