// SPDX-License-Identifier: GPL-3.0-or-later
// The divisor's reciprocal against the long division it stands in for, on both 128-bit routes;
// built for every target, WebAssembly included, where the page divides through it.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "render/soft_extended.h"

namespace morvane {
namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// The reciprocal's quotients against the long division's, on both routes: divisors at both
// ends of their range and random ones, numerators whose high word is 0, 1 or just below the
// divisor, where the estimate falls shortest, with low words of every pattern.
TEST(WideReciprocal, GivesTheLongDivisionsQuotientAndRemainder) {
  using soft_extended_detail::DivideWide;
  using soft_extended_detail::NativeWide;
  using soft_extended_detail::PairWide;
  using soft_extended_detail::WideReciprocal;
  std::mt19937_64 random(13);
  std::vector<std::uint64_t> divisors = {kTop, kTop | 1, kTop | 0xFFFFFFFF, kAllOnes - 1, kAllOnes};
  for (int n = 0; n < 2000; ++n) divisors.push_back(random() | kTop);
  int mismatches = 0;
  for (const std::uint64_t divisor : divisors) {
    const WideReciprocal<NativeWide> native(divisor);
    const WideReciprocal<PairWide> pair(divisor);
    for (int n = 0; n < 200; ++n) {
      const std::uint64_t highs[] = {0, 1, divisor - 1, divisor - 2, random() % divisor};
      const std::uint64_t lows[] = {0, 1, kAllOnes, kTop, random()};
      const std::uint64_t high = highs[n % 5];
      const std::uint64_t low = lows[(n / 5) % 5];
      const auto expected = DivideWide((NativeWide{high} << 64) | low, divisor);
      const auto by_native = native.Divide((NativeWide{high} << 64) | low);
      const auto by_pair = pair.Divide(PairWide{high, low});
      if (by_native.quotient == expected.quotient && by_native.remainder == expected.remainder &&
          by_pair.quotient == expected.quotient && by_pair.remainder == expected.remainder) {
        continue;
      }
      if (++mismatches <= 10) {
        ADD_FAILURE() << std::hex << high << ':' << low << " / " << divisor;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace morvane
