// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/picture_hash.h"

namespace morvane {

// Folds each pixel's four bytes, lowest first, into a 64-bit hash by shifts, so the machine's byte
// order does not affect it.
std::uint64_t PictureHash(const Canvas& canvas) {
  std::uint64_t hash = 0xcbf29ce484222325;
  const std::uint32_t* pixels = canvas.Pixels();
  for (int n = 0; n < Canvas::kWidth * Canvas::kHeight; ++n) {
    for (int byte = 0; byte < 4; ++byte) {
      hash = (hash ^ ((pixels[n] >> (8 * byte)) & 0xFF)) * 0x100000001b3;
    }
  }
  return hash;
}

}  // namespace morvane
