#include "export/bmp_writer.h"

#include "export/replace_file.h"

namespace morvane {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kBitsPerPixel = 24;
// Each row holds 3 bytes a pixel, padded to a multiple of 4.
constexpr std::uint32_t kRowSize = (Canvas::kWidth * 3 + 3) / 4 * 4;
constexpr std::uint32_t kPixelBytes = kRowSize * Canvas::kHeight;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dpi
constexpr std::uint32_t kUncompressed = 0;       // BI_RGB

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

void PutFileHeader(std::vector<std::uint8_t>& out) {
  out.push_back('B');
  out.push_back('M');
  PutU32(out, kPixelOffset + kPixelBytes);
  PutU32(out, 0);  // two reserved words
  PutU32(out, kPixelOffset);
}

void PutInfoHeader(std::vector<std::uint8_t>& out) {
  PutU32(out, kInfoHeaderSize);
  PutU32(out, Canvas::kWidth);
  PutU32(out, Canvas::kHeight);  // positive: the rows run bottom-up
  PutU16(out, 1);                // planes
  PutU16(out, kBitsPerPixel);
  PutU32(out, kUncompressed);
  PutU32(out, kPixelBytes);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, 0);  // colours used: no palette
  PutU32(out, 0);  // important colours: all
}

void PutPixelRows(std::vector<std::uint8_t>& out, const Canvas& canvas) {
  for (int y = Canvas::kHeight - 1; y >= 0; --y) {
    const std::size_t row_start = out.size();
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Colour colour = canvas.Pixel(x, y);
      out.push_back(static_cast<std::uint8_t>(BlueOf(colour)));
      out.push_back(static_cast<std::uint8_t>(GreenOf(colour)));
      out.push_back(static_cast<std::uint8_t>(RedOf(colour)));
    }
    out.resize(row_start + kRowSize, 0);
  }
}

}  // namespace

std::vector<std::uint8_t> BmpBytes(const Canvas& canvas) {
  std::vector<std::uint8_t> out;
  out.reserve(kPixelOffset + kPixelBytes);
  PutFileHeader(out);
  PutInfoHeader(out);
  PutPixelRows(out, canvas);
  return out;
}

void WriteBmp(const Canvas& canvas, const std::filesystem::path& path) {
  ReplaceFile(path, BmpBytes(canvas));
}

}  // namespace morvane
