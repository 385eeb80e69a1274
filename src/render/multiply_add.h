// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

#include "render/arithmetic.h"
#include "render/error_free.h"

// m x + c for one m and one c across many doubles x: the product rounded at extended
// precision, the sum rounded again, then stored. A sine's angle (2 pi f t + the phase angle)
// and its swing (A / 2 x the sine + the offset) take this step at every sample.

namespace morvane {

class MultiplyAdd {
public:
  MultiplyAdd(Extended m, Extended c);

  // Store(m x + c). Throws ArithmeticFault when it leaves the double range.
  double Of(double x) const {
    if constexpr (kQuickRoutes) {
      const double value = QuickOf(x);
      if (!std::isnan(value)) return value;
      return OutOfLineOf(x);
    }
    return ExactOf(x);
  }

  // The same value in doubles alone, NaN where the extended steps must be
  // taken (about one x in a hundred, and every extreme one).
  //
  // Why it is exact. Let u = 2^-64 and Z = m x + c, real. The product rounds to T within
  // u |m x|, the sum to X within u |T + c|, so |X - Z| <= u |Z| + (2u + u^2) |m x|. In doubles,
  // m and c are each high + low exactly (they have 64 significant bits); p + p_error is
  // m_high x exactly, and with the sums' exact errors hi + lo is Z within 2^-101 (|Z| + |m x|).
  // So X lies within 0.51 E of hi + lo, where E = 2^-62 (|hi| + |p|). Where |lo| + E, rounded,
  // falls short of half the gap from hi to its neighbours, X lies nearer to hi than to either
  // midpoint, and Store rounds it to hi. The range checks keep every product and error in the
  // normal doubles, and shut out overflow (an infinity or NaN fails them), x = 0, and results
  // near zero, whose sign the steps decide.
  [[gnu::always_inline]] double QuickOf(double x) const {
    const auto [p, p_error] = TwoProduct(x, m_parts_.high, m_halves_);
    const auto [s, s_error] = TwoSum(p, c_parts_.high);
    const auto [hi, lo] = TwoSum(s, ((s_error + p_error) + x * m_parts_.low) + c_parts_.low);
    const double bound = 0x1p-62 * (std::fabs(hi) + std::fabs(p));
    if (!quick_ || !WithinQuickRange(p) || !WithinQuickRange(hi)) return kUndecided;
    if (!(std::fabs(lo) + bound < LeastHalfGap(hi)) && !(short_ && StepsExact(p, p_error, hi))) {
      return kUndecided;
    }
    return hi;
  }

private:
  // Near a midpoint, where m and c are doubles (short_), the steps are often exact: a swing
  // of a few volts on an offset has only a few bits more than a double, and may fall on a
  // midpoint itself. m x = p + p_error exactly; where it spans no more than 64 bits, and so
  // does its sum with c, whose leading bit is hi's or below, neither step rounds: X is Z. The
  // sums' errors then have few bits, so hi + lo is Z exactly and hi, Z rounded to nearest
  // even, is X stored.
  bool StepsExact(double p, double p_error, double hi) const {
    const int product_last = LastBitExponent(p_error != 0 ? p_error : p);
    const int sum_last =
        c_parts_.high != 0 ? std::min(product_last, LastBitExponent(c_parts_.high)) : product_last;
    return LeadingBitExponent(p) - product_last < 64 && LeadingBitExponent(hi) - sum_last < 64;
  }

  double ExactOf(double x) const { return Store(m_ * x + c_); }
  double OutOfLineOf(double x) const;

  Extended m_;
  Extended c_;
  bool quick_;  // m and c within the range where the quick route's products are exact
  ExtendedParts m_parts_;
  Halves m_halves_;  // m's high part, split
  ExtendedParts c_parts_;
  bool short_;  // m and c doubles
};

}  // namespace morvane
