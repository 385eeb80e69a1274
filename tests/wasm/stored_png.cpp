// SPDX-License-Identifier: GPL-3.0-or-later
// WritePng for the WebAssembly tests, which have no libpng or zlib: the same 8-bit RGB picture
// as support/png_io.cpp writes, its deflate stream in stored (uncompressed) blocks. Only a
// changed picture is ever written, for a person to look at.

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/png_io.h"

namespace morvane {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc32(const Bytes& bytes, std::size_t first) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = first; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typed = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32(out, typed));
}

// A zlib stream of stored deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
  constexpr std::size_t kBlock = 65535;
  Bytes out = {0x78, 0x01};
  for (std::size_t start = 0; start < raw.size() || start == 0; start += kBlock) {
    const std::size_t size = std::min(kBlock, raw.size() - start);
    const bool last = start + size == raw.size();
    out.push_back(last ? 1 : 0);
    for (const std::uint32_t half :
         {static_cast<std::uint32_t>(size), ~static_cast<std::uint32_t>(size)}) {
      out.push_back(static_cast<std::uint8_t>(half));
      out.push_back(static_cast<std::uint8_t>(half >> 8));
    }
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(start),
               raw.begin() + static_cast<std::ptrdiff_t>(start + size));
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

void WritePng(const Canvas& canvas, const std::filesystem::path& path) {
  Bytes raw;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Colour c = canvas.Pixel(x, y);
      raw.insert(raw.end(),
                 {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                  static_cast<std::uint8_t>(BlueOf(c))});
    }
  }
  Bytes header;
  PutBigEndian(header, Canvas::kWidth);
  PutBigEndian(header, Canvas::kHeight);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace morvane
