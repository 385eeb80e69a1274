// SPDX-License-Identifier: GPL-3.0-or-later
// The sine's fma in double steps against the C library's exact one: random operands over the
// sine's range of magnitudes, sums that cancel the product to its last bits, and zero addends;
// then the shortcut for narrow products, on both sides of its bounds; then the chains' products
// rounded first, against their bounds.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "glibc_sin/exact_fma.h"
#undef fma

namespace morvane {
namespace {

TEST(ExactFma, RoundsAsTheCLibrarysFma) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> mantissa(1, 2);
  std::uniform_int_distribution<int> exponent(-60, 60);
  const auto operand = [&] {
    const double m = std::ldexp(mantissa(random), exponent(random));
    return random() % 2 == 0 ? m : -m;
  };
  int mismatches = 0;
  for (int n = 0; n < 2000000; ++n) {
    const double a = operand();
    const double b = operand();
    double c = 0;
    switch (n % 4) {
      case 0:
        c = std::ldexp(operand(), exponent(random));
        break;
      case 1:
        c = -(a * b);
        break;
      case 2:
        c = -(a * b) *
            (1 + std::ldexp(static_cast<double>(static_cast<int>(random() % 7) - 3), -52));
        break;
      default:
        c = n % 8 == 3 ? 0.0 : -0.0;
        break;
    }
    const double expected = std::fma(a, b, c);
    const double actual = morvane_exact_fma(a, b, c);
    if (std::memcmp(&expected, &actual, sizeof actual) != 0 && ++mismatches <= 10) {
      ADD_FAILURE() << std::hexfloat << "fma(" << a << ", " << b << ", " << c << ") = " << actual
                    << ", not " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

bool SameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// Integers of 1 to 28 bits (the reduction's quotients) times significands of 24 to 30 bits
// (the parts of pi/2 and their neighbours), so that the widths sum to either side of 53;
// addends that cancel the product, and products at and beyond the shortcut's range.
TEST(ExactFma, NarrowProductsRoundAsTheCLibrarysFma) {
  std::mt19937_64 random(20261217);
  const auto narrow = [&](int bits) {
    const std::uint64_t top = std::uint64_t{1} << (bits - 1);
    return static_cast<double>(top | (random() & (top - 1)) | 1);
  };
  std::vector<double> scales = {1, 0x1p-27, 0x1p-55, 0x1p-520, 0x1p-480, 0x1p500, 0x1p520};
  int mismatches = 0;
  for (int n = 0; n < 2000000; ++n) {
    const int a_bits = 1 + static_cast<int>(random() % 28);
    const int b_bits = 24 + static_cast<int>(random() % 7);
    const double a = (random() % 2 == 0 ? 1 : -1) * narrow(a_bits);
    const double b = std::ldexp(narrow(b_bits), -b_bits + 1) * scales[n % scales.size()];
    double c = 0;
    switch (n % 4) {
      case 0:
        c = std::ldexp(narrow(53), static_cast<int>(random() % 80) - 100);
        break;
      case 1:
        c = -(a * b);
        break;
      case 2:
        c = -(a * b) * (1 + 0x1p-52 * static_cast<double>(static_cast<int>(random() % 7) - 3));
        break;
      default:
        c = n % 8 == 3 ? 0.0 : -0.0;
        break;
    }
    const double expected = std::fma(a, b, c);
    const double actual = morvane_narrow_fma(a, b, c);
    if (!SameBits(expected, actual) && ++mismatches <= 10) {
      ADD_FAILURE() << std::hexfloat << "narrow fma(" << a << ", " << b << ", " << c
                    << ") = " << actual << ", not " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The sine's own reduction steps, with its constants as constants.
  const double mp1 = 0x1.921FB58000000p0;
  const double pp3 = -0x1.CB3B398000000p-55;
  for (int xn = -70000000; xn <= 70000000; xn += 9973) {
    const double x = xn * 1.5707963267948966 + 0x1p-20 * (xn % 7);
    EXPECT_TRUE(SameBits(morvane_exact_fma(-xn, mp1, x), std::fma(-xn, mp1, x))) << xn;
    EXPECT_TRUE(SameBits(morvane_exact_fma(-xn, pp3, x), std::fma(-xn, pp3, x))) << xn;
  }
}

// A zero addend of either sign, with nonzero products at every end of the range: subnormal,
// normal, just above 1 (its low bits rounded off) and overflowing.
TEST(ExactFma, ZeroAddendsRoundAsTheCLibrarysFma) {
  const double products[][2] = {{0x1.8p-537, -0x1p-537},
                                {0x1.fp-540, 0x1.3p-520},
                                {-0x1.d747f23e32ed7p-83, 31},
                                {0x1.0000000000001p0, 3},
                                {0x1.0000000000001p0, 0x1.0000000000001p0},
                                {0x1p600, -0x1p500}};
  for (const auto& [a, b] : products) {
    for (const double c : {0.0, -0.0}) {
      EXPECT_TRUE(SameBits(morvane_fma_by_bounds(a, b, c), std::fma(a, b, c)))
          << std::hexfloat << "fma(" << a << ", " << b << ", " << c << ")";
    }
  }
}

// Sums next to a tie of their last place, where rounding the product first would move them:
// c of every last bit near 1 or a power of two, products of half its last place or of one
// place, times 1 plus or minus less than half a place, so that the rounded product lands on
// the tie or on the step.
TEST(ExactFma, SumsNearATieRoundAsTheCLibrarysFma) {
  std::mt19937_64 random(20261218);
  int mismatches = 0;
  for (int n = 0; n < 2000000; ++n) {
    const int k = n % 3 - 1;
    const double c =
        std::ldexp(1 + 0x1p-52 * static_cast<double>(random() % 4), k) * (n % 5 == 0 ? -1 : 1);
    const double a = std::ldexp(1 + 0x1p-52 * static_cast<double>(random() % 3),
                                k - 53 + static_cast<int>(random() % 3) - 1);
    const double nudge = std::ldexp(static_cast<double>(random() >> 11), -106 - n % 20);
    const double b = (random() % 2 == 0 ? 1 : -1) * (random() % 2 == 0 ? 1 + nudge : 1 - nudge);
    const double expected = std::fma(a, b, c);
    const double actual = morvane_fma_by_bounds(a, b, c);
    if (!SameBits(expected, actual) && ++mismatches <= 10) {
      ADD_FAILURE() << std::hexfloat << "fma(" << a << ", " << b << ", " << c << ") = " << actual
                    << ", not " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The product rounded first stays within its bound of the fma whose addend is another within
// `given`: products over the sine's magnitudes, addends that cancel them or lie far below, and
// the chains' own ranges (|a| up to 2^-7 against a table's value, addends down to 2^-60).
TEST(ExactFma, ProductsRoundedFirstStayWithinTheirBounds) {
  std::mt19937_64 random(20270103);
  std::uniform_real_distribution<double> mantissa(1, 2);
  const auto operand = [&](int low, int high) {
    const double m = std::ldexp(mantissa(random), low + static_cast<int>(random() % (high - low)));
    return random() % 2 == 0 ? m : -m;
  };
  int outside = 0;
  for (int n = 0; n < 2000000; ++n) {
    const double a = n % 2 == 0 ? operand(-40, 2) : operand(-9, -6);
    const double b = n % 2 == 0 ? operand(-40, 2) : operand(-3, 1);
    double c = n % 3 == 0 ? -(a * b) : operand(-70, 0);
    // The chain's addend: c moved by a few of its last places, as a rounding moves it.
    const double moved =
        c + static_cast<double>(static_cast<int>(random() % 9) - 4) * morvane_half_place(c);
    const double given = std::fabs(moved - c);  // exact: the two lie within a factor of two
    double bound = 0;
    const double v = morvane_loose_fma(a, b, c, given, &bound);
    const double exact = std::fma(a, b, moved);
    if (!(std::fabs(v - exact) <= bound) && ++outside <= 10) {
      ADD_FAILURE() << std::hexfloat << "fma(" << a << ", " << b << ", " << moved << ") = " << exact
                    << ", " << v << " with its product rounded, bound " << bound;
    }
  }
  EXPECT_EQ(outside, 0);
}

// A sum it calls decided rounds to it for every addend within the bound: the addend's extremes
// added exactly in binary128 (WebAssembly's long double), then rounded once. Sums near a tie of
// their last place too, and next to a power of two, where it must not decide.
TEST(ExactFma, DecidedSumsRoundAsEveryAddendWithinTheBound) {
  std::mt19937_64 random(20270104);
  std::uniform_real_distribution<double> mantissa(1, 2);
  int wrong = 0;
  int decided = 0;
  for (int n = 0; n < 1000000; ++n) {
    const double a = std::ldexp(mantissa(random), -static_cast<int>(random() % 4));
    double b = std::ldexp(mantissa(random), -4 - static_cast<int>(random() % 10));
    if (n % 4 == 0) b = std::ldexp(std::nearbyint(std::ldexp(b, 50)) + 0.5, -50);  // near a tie
    if (n % 4 == 1) b = 1 - a + std::ldexp(mantissa(random) - 1.5, -60);           // near 1
    const double bound = std::ldexp(1, -60 - static_cast<int>(random() % 8));
    double sum = 0;
    if (!morvane_sum_decided(a, b, bound, &sum)) continue;
    ++decided;
    // Three quarters of a power of two below the bound: the exact sums fit binary128's 113 bits.
    const long double reach = 0.75L * std::ldexp(1.0L, std::ilogb(bound));
    for (const long double moved : {-reach, reach}) {
      const double rounded = static_cast<double>(static_cast<long double>(a) + b + moved);
      if (!SameBits(rounded, sum) && ++wrong <= 10) {
        ADD_FAILURE() << std::hexfloat << a << " + " << b << " within " << bound << " decided as "
                      << sum << ", yet rounds to " << rounded;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(decided, 300000);
  double sum = 0;
  EXPECT_FALSE(morvane_sum_decided(1, 0x1p-60, 0x1p-58, &sum));    // a power of two
  EXPECT_FALSE(morvane_sum_decided(1.5, 0x1p-53, 0x1p-60, &sum));  // on a tie
}

}  // namespace
}  // namespace morvane
