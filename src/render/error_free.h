// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "render/arithmetic.h"

// Sums and products of doubles together with their rounding errors, exactly: Knuth's sum,
// Veltkamp's split and Dekker's product. They hold while nothing overflows and no product
// loses bits below the normal range; their callers keep the operands within bounds that
// ensure it, and an overflow shows as an infinity or a NaN in the result. Every step is
// rounded as written: the render library is built without fused multiply-adds.

namespace morvane {

// a + b = sum + error, exactly.
struct ExactSum {
  double sum;
  double error;
};

inline ExactSum TwoSum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// The same, for |a| >= |b| (or a == 0), in fewer steps.
inline ExactSum FastTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// x = high + low, each with 26 significant bits at most, so that the product of two halves
// is exact.
struct Halves {
  double high;
  double low;
};

inline Halves Split(double x) {
  constexpr double kSplitter = 0x1p27 + 1;
  const double scaled = kSplitter * x;
  const double high = scaled - (scaled - x);
  return {high, x - high};
}

// a x b = sum + error, exactly, with b already split.
inline ExactSum TwoProduct(double a, double b, Halves b_halves) {
  const double product = a * b;
  const auto [a_high, a_low] = Split(a);
  const auto [b_high, b_low] = b_halves;
  return {product, ((a_high * b_high - product) + a_high * b_low + a_low * b_high) + a_low * b_low};
}

// What a quick route gives where the extended steps must decide: never a stored value, as a
// store that is not finite faults.
inline constexpr double kUndecided = std::numeric_limits<double>::quiet_NaN();

// The magnitudes the error-free routes accept, far inside the normal doubles: their
// products and errors neither overflow nor lose bits below 2^-1022.
inline bool WithinQuickRange(double x) {
  const double magnitude = std::fabs(x);
  return magnitude >= 0x1p-900 && magnitude <= 0x1p900;
}

// An extended value as two doubles, x = high + low: exact where WithinSplitRange(x), as x has
// 64 significant bits and lies far inside the doubles' range.
struct ExtendedParts {
  double high;
  double low;
};

inline ExtendedParts PartsOf(Extended x) {
  const double high = RoundToDouble(x);
  return {high, RoundToDouble(x - high)};
}

// Far from both ends of the doubles, so that PartsOf is exact and its high part splits without
// overflow.
inline bool WithinSplitRange(Extended x) { return x == 0 || WithinQuickRange(RoundToDouble(x)); }

// Half the smaller of the gaps between x and its neighbouring doubles (the gap below a power
// of two is half the one above it): a real number closer to x than this rounds to x. x is
// normal, and at least 2^-968 in magnitude.
inline double LeastHalfGap(double x) {
  constexpr std::uint64_t kExponentBits = std::uint64_t{0x7FF} << 52;
  constexpr std::uint64_t kFractionBits = (std::uint64_t{1} << 52) - 1;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t halving = 53 + static_cast<std::uint64_t>((bits & kFractionBits) == 0);
  return std::bit_cast<double>((bits & kExponentBits) - (halving << 52));
}

// The exponents of a normal double's leading and last significant bits: x is their multiple.
inline int LeadingBitExponent(double x) {
  return static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7FF) - 1023;
}
inline int LastBitExponent(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  return static_cast<int>((bits >> 52) & 0x7FF) - 1075 +
         std::countr_zero(bits | (std::uint64_t{1} << 52));
}

// The double nearest to X, ties to even, where X is hi + lo rounded to a 64-bit significand, ties
// to even, and hi + lo is known exactly, hi being the double nearest to it: the extended
// route's store of an exact sum, rounded twice. |hi| is at least 2^-900.
inline double StoreRoundedTwice(double hi, double lo) {
  constexpr std::uint64_t kExponentBits = std::uint64_t{0x7FF} << 52;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(hi);
  const std::uint64_t exponent = bits & kExponentBits;
  // The 64-bit steps and half the gap to a neighbour in hi's binade. Just below a power of two
  // the steps are finer, but every X there rounds to hi: the midpoint below it ties to hi,
  // whose significand is even, and these coarser steps never carry lo as far as half_gap.
  const double step = std::bit_cast<double>(exponent - (std::uint64_t{63} << 52));
  // 1 / step, whose biased exponent is 2 x 1023 + 63 less hi's.
  const double per_step = std::bit_cast<double>((std::uint64_t{2109} << 52) - exponent);
  const double half_gap = std::bit_cast<double>(exponent - (std::uint64_t{53} << 52));
  // lo / step, a product by a power of two, is exact and within 2^10: adding and taking back
  // 2^52 rounds it to an integer, ties to even, as the 64-bit significand's last bit is lo's.
  const double magic = std::copysign(0x1p52, lo);
  const double on_grid = ((lo * per_step + magic) - magic) * step;
  if (std::fabs(on_grid) < half_gap) return hi;
  // X is the midpoint: to the neighbour whose significand is even.
  return (bits & 1) == 0 ? hi : hi + 2 * on_grid;
}

}  // namespace morvane
