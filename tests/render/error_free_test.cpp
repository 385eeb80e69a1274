// SPDX-License-Identifier: GPL-3.0-or-later
// The store of an exact sum rounded twice, against the extended sum (the x87's in the native
// build); built for every target, WebAssembly included.

#include "render/error_free.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "render/arithmetic.h"

namespace morvane {
namespace {

// Every remainder lo on a grid four times finer than the 64-bit steps, within half a gap of
// hi either way: every tie at 53 and at 64 bits, and just off them, above and below, across
// a power of two and away from one.
TEST(StoreRoundedTwice, EqualsTheExtendedSumStored) {
  int mismatches = 0;
  for (const double hi : {1.0, 2.0, -4.0, 1.5, std::nextafter(1.0, 2.0), 3.0, -3.0, 0x1p-890,
                          -0x1.8p-890, 0x1p890, 0x1.fffffffffffffp+100}) {
    const int exponent = std::ilogb(hi);
    const double fine = std::ldexp(1.0, exponent - 66);  // a quarter of a 64-bit step
    for (int j = -(1 << 13); j <= (1 << 13); ++j) {
      const double lo = j * fine;
      // hi must be the double nearest to hi + lo, ties to even.
      const double gap = lo * hi > 0 || std::fabs(hi) != std::ldexp(1.0, exponent)
                             ? std::ldexp(1.0, exponent - 52)
                             : std::ldexp(1.0, exponent - 53);
      const bool even = (std::bit_cast<std::uint64_t>(hi) & 1) == 0;
      if (std::fabs(lo) > gap / 2 || (std::fabs(lo) == gap / 2 && !even)) continue;
      const double by_doubles = StoreRoundedTwice(hi, lo);
      const double by_steps = Store(Extended{hi} + lo);
      if (std::bit_cast<std::uint64_t>(by_doubles) == std::bit_cast<std::uint64_t>(by_steps)) {
        continue;
      }
      if (++mismatches <= 10) {
        ADD_FAILURE() << std::hexfloat << hi << " + " << lo << ": " << by_doubles << " against "
                      << by_steps;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace morvane
