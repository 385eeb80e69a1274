// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/shared/picture_rgba.h"

#include <cstring>

namespace morvane {

namespace {

// WebAssembly is little-endian, so R, G, B, A in memory is 0xAABBGGRR: the canvas's 0xAARRGGBB
// with its red and blue bytes swapped, in each 32-bit half of a word.
constexpr std::uint64_t SwapRedAndBlue(std::uint64_t pixels) {
  constexpr std::uint64_t kKept = 0xFF00FF00'FF00FF00u;
  constexpr std::uint64_t kLowBytes = 0x000000FF'000000FFu;
  return (pixels & kKept) | ((pixels >> 16) & kLowBytes) | ((pixels & kLowBytes) << 16);
}

}  // namespace

// Two pixels a 64-bit word, then the last one alone, as the count is odd.
void PictureToRgba(const Canvas& picture, std::vector<std::uint8_t>& rgba) {
  constexpr std::size_t kPixels = std::size_t{Canvas::kWidth} * Canvas::kHeight;
  rgba.resize(kPixels * 4);
  const std::uint32_t* pixels = picture.Pixels();
  std::size_t n = 0;
  for (; n + 2 <= kPixels; n += 2) {
    std::uint64_t two;
    std::memcpy(&two, pixels + n, sizeof two);
    two = SwapRedAndBlue(two);
    std::memcpy(rgba.data() + 4 * n, &two, sizeof two);
  }
  if (n < kPixels) {
    const auto last = static_cast<std::uint32_t>(SwapRedAndBlue(pixels[n]));
    std::memcpy(rgba.data() + 4 * n, &last, sizeof last);
  }
}

}  // namespace morvane
