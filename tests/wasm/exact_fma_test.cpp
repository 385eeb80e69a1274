// SPDX-License-Identifier: GPL-3.0-or-later
// The sine's fma in double steps against the C library's exact one: random operands over the
// sine's range of magnitudes, sums that cancel the product to its last bits, and zero addends.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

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

}  // namespace
}  // namespace morvane
