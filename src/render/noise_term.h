// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "render/arithmetic.h"
#include "render/error_free.h"

// A sample's noise added to its clean value w: ((S - 20000) x N) x (1 / 3651.48) + w, each
// step rounded at extended precision, then stored. S - 20000 is the deviation of ten draws of
// 0..4000 from their mean, 20000 at most either way; their RMS is 3651.48.

namespace morvane {

class NoiseTerm {
public:
  explicit NoiseTerm(double level);

  // The stored value. Throws ArithmeticFault when it leaves the double range.
  double Plus(int deviation, double clean) const {
    if constexpr (kQuickRoutes) {
      const double value = QuickPlus(deviation, clean);
      if (!std::isnan(value)) return value;
      return OutOfLinePlus(deviation, clean);
    }
    return ExactPlus(deviation, clean);
  }

  // The same value in doubles alone, NaN where the extended steps must be
  // taken (about one sample in a hundred, and every extreme one).
  //
  // Why it is exact. Let u = 2^-64, P = d N K and Z = P + w, all real. The three extended
  // steps round by u at most each: d N to T1, T1 K to T2, T2 + w to X, so
  //   |X - Z| <= u |T2 + w| + |T2 - P| <= u |Z| + (2u + 3u^2) |P|.
  // In doubles, N K is taken once as high + low within 2^-104 of it, and high splits into
  // two halves of 26 bits, which the deviation (15 bits) multiplies exactly: p1 and p2. With
  // the sums' exact errors, hi + lo is Z within 2^-100 (|Z| + |P|). So X lies within 0.51 E
  // of hi + lo, where E = 2^-62 (|hi| + |p1|), as |p1| is |P| within 2^-24. Where |lo| + E,
  // rounded, falls short of half the gap from hi to its neighbours, X lies nearer to hi than
  // to either midpoint, and Store rounds it to hi. The range check keeps every product and
  // error in the normal doubles, and shuts out overflow (an infinity or NaN fails it) and
  // results near zero, whose sign the steps decide.
  [[gnu::always_inline]] double QuickPlus(int deviation, double clean) const {
    const double d = deviation;
    const double p1 = d * scale_halves_.high;
    const double p2 = d * scale_halves_.low;
    const auto [s, s_error] = TwoSum(clean, p1);
    const auto [t, t_error] = TwoSum(s, p2);
    const auto [hi, lo] = TwoSum(t, (s_error + t_error) + d * scale_low_);
    const double bound = 0x1p-62 * (std::fabs(hi) + std::fabs(p1));
    if (!quick_ || !WithinQuickRange(hi) || !(std::fabs(lo) + bound < LeastHalfGap(hi))) {
      return kUndecided;
    }
    return hi;
  }

private:
  // 1 / 3651.48 at extended precision.
  static constexpr Extended kScale = Extended{1} / 3651.48;

  double ExactPlus(int deviation, double clean) const {
    return Store(static_cast<Extended>(deviation) * level_ * kScale + clean);
  }
  double OutOfLinePlus(int deviation, double clean) const;

  Extended level_;       // N, exactly
  bool quick_;           // N within the range where the quick route's products are exact
  Halves scale_halves_;  // N K's high double, split
  double scale_low_;     // the rest of N K
};

}  // namespace morvane
