// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/error_free.h"
#include "render/picture_geometry.h"

// From a channel's volts to picture coordinates, shared by the traces and the markers.
// Inline, as a trace maps every one of its samples.

namespace morvane {

// Channel ch's scale: row values ((4 Gain - DecalageVertical) - v) * 256 / (8 Gain), rounded
// to a double. Its two sums are the same extended-precision values for every sample, so a
// trace takes them once.
class RowScale {
public:
  explicit RowScale(int ch);
  // The same scale for any trace's sensitivity and position, in volts: the math channel's.
  RowScale(double gain, double position);

  // Pixels below the top of the 256-pixel scale at which the voltage v lies.
  // Throws ArithmeticFault when it leaves the double range.
  double RowValue(double v) const {
    if constexpr (kQuickRoutes) {
      const double value = QuickRowValue(v);
      if (!std::isnan(value)) return value;
      return OutOfLineRowValue(v);
    }
    return ExactRowValue(v);
  }

  // The same value in doubles alone, NaN where the extended steps must be
  // taken (about one sample in a hundred, and every extreme one).
  //
  // Why it is exact. The steps round by u = 2^-64 at most each: top - v to x, then x / s to
  // q, where s = 8 Gain / 256 is a double, Gain / 32. So q lies within (2u + u^2) |Z| of
  // Z = (top - v) / s, real. In doubles, top is high + low exactly; xh + xl is top - v within
  // 2^-103 of its magnitude (the error of the one rounded sum is tiny beside top - v unless
  // that difference cancels, and then it is exact). With 1/s rounded, qh = xh / s within 2^-51
  // of it; r = xh - qh s within 2^-104 |xh|, through the product's exact error (xh - p is
  // exact, p being so near xh); and ql = (r + xl) / s within 2^-100 |Z|, though rounded
  // thrice, as it is below 2^-50 |Z|. So hi + lo = qh + ql is Z within 2^-99 |Z|, and q lies
  // within 2^-62.9 |hi| of it. Where |lo| + 2^-62 |hi|, rounded, falls short of half the gap
  // from hi to its neighbours, q lies nearer to hi than to either midpoint, and Store rounds
  // it to hi. The range checks keep every product and error in the normal doubles, and shut
  // out overflow (an infinity or NaN fails them) and results near zero, whose sign the steps
  // decide.
  // Where s is a power of two and top a double, as on the rungs of 1 and 2 volts without a
  // position, every step in doubles is exact: hi + lo is Z itself, the quotient by s is exact
  // in the extended steps too, and q is Z rounded once, so the store is found from hi + lo
  // even where it falls on a midpoint.
  [[gnu::always_inline]] double QuickRowValue(double v) const {
    if (exact_) {
      // top is a double and 1/s a power of two: the first sum's error needs no second one,
      // nor the quotient a remainder.
      const auto [xh, xl] = TwoSum(top_parts_.high, -v);
      const double hi = xh * per_scale_;
      if (!quick_ || !WithinQuickRange(xh) || !WithinQuickRange(hi)) return kUndecided;
      return StoreRoundedTwice(hi, xl * per_scale_);
    }
    const auto [s, s_error] = TwoSum(top_parts_.high, -v);
    const auto [xh, xl] = TwoSum(s, s_error + top_parts_.low);
    const double qh = xh * per_scale_;
    const auto [product, product_error] = TwoProduct(qh, scale_, scale_halves_);
    const double ql = (((xh - product) - product_error) + xl) * per_scale_;
    const auto [hi, lo] = FastTwoSum(qh, ql);
    if (!quick_ || !WithinQuickRange(xh) || !WithinQuickRange(hi)) return kUndecided;
    if (!(std::fabs(lo) + 0x1p-62 * std::fabs(hi) < LeastHalfGap(hi))) return kUndecided;
    return hi;
  }

  // The voltage at row value y, the inverse of RowValue, rounded to a double.
  // Throws ArithmeticFault when it leaves the double range.
  double VoltsAt(double y) const { return Store(top_ - y * eight_gain_ / kScaleHeight); }

private:
  // (x * 256) / g is x / (g / 256) to the last bit: both scalings by a power of two are exact
  // (x and g come from doubles, thousands of binades inside the extended range), so the two
  // quotients are one real number, rounded once; zeros, infinities and NaN come out alike.
  double ExactRowValue(double v) const { return Store((top_ - v) / per_volts_per_pixel_); }
  double OutOfLineRowValue(double v) const;

  Extended top_;
  Extended eight_gain_;
  ExtendedDivisor per_volts_per_pixel_;  // every row value's divisor: 8 Gain / 256
  bool quick_;                           // top and the divisor within the range of the quick route
  bool exact_;                           // the quick route's steps all exact
  ExtendedParts top_parts_;              // top = high + low, exactly
  double scale_;                         // 8 Gain / 256, exactly
  double per_scale_;                     // its reciprocal, rounded
  Halves scale_halves_;
};

inline double RowValue(int ch, double v) { return RowScale(ch).RowValue(v); }

// The picture row of a row value: (y - 0.5) + 20, carried in extended precision.
inline Extended PictureRow(double y) { return (Extended{y} - 0.5) + kScreenTop; }

// The row value at the middle of picture row r, which PictureRow truncates back to r.
inline double RowCentreValue(int r) { return r + 1 - kScreenTop; }

// Magnitudes beyond 2^29 are held there, far outside the picture, so that the canvas's
// integers never overflow; from 2^63 up a 64-bit conversion would fault.
inline constexpr int kHeldCoordinate = 1 << 29;

// PixelCoordinate beyond the held magnitude: held, or ArithmeticFault from 2^63 up and for NaN.
int FarPixelCoordinate(Extended c);

// trunc(c) as a pixel coordinate. Throws ArithmeticFault from 2^63 up, as the conversion to
// a 64-bit integer would fault there; below that, magnitudes beyond 2^29 are held at +-2^29.
inline int PixelCoordinate(Extended c) {
  if (!(Abs(c) <= kHeldCoordinate)) return FarPixelCoordinate(c);
  // Truncating the long double directly rewrites the x87 control word twice, which costs more
  // than the rest of the trace. Within 2^29 the nearest double is at most 2^-24 away, so no
  // integer lies between it and c: its truncation is trunc(c), unless it is itself an integer
  // just past c away from zero, which the exact comparison mends.
  const double nearest = RoundToDouble(c);
  int whole = static_cast<int>(nearest);
  if (whole == nearest) {
    if (c >= 0 && whole > c) --whole;
    if (c < 0 && whole < c) ++whole;
  }
  return whole;
}

// PixelCoordinate(PictureRow(y) + dy) for a row value y and dy of -1, 0 or +1 rows, worked
// out in doubles: the extended route costs a trip through memory for each coordinate.
// The exact sum y + 19.5 + dy steps by the smallest step of y, a double; the extended route
// rounds at most three times, each time by far less than that step, and reaches an exact
// integer sum without rounding, so it truncates as the exact sum does. The double sum can
// only round onto an integer, which the exact comparison mends. Beyond 2^29, where the
// coordinate is held or faults, the extended route itself is taken.
inline int PixelRow(double y, int dy) {
  const double offset = kScreenTop - 0.5 + dy;
  const double sum = y + offset;
  if (!(std::fabs(sum) < kHeldCoordinate)) {
    return PixelCoordinate(PictureRow(y) + dy);
  }
  int whole = static_cast<int>(sum);
  if (whole == sum) {
    // The sign of y - (whole - offset) is that of the exact sum's excess over whole.
    const double excess = y - (whole - offset);
    if (whole > 0 && excess < 0) --whole;
    if (whole < 0 && excess > 0) ++whole;
  }
  return whole;
}

// A 3-pixel dot's rows at row value y: PixelRow(y, -1), PixelRow(y, 0) and PixelRow(y, +1).
struct DotRows {
  int above;
  int centre;
  int below;
};

// PixelRow truncates the exact sum y + 19.5 + dy. Where that sum is 1 or more for dy = 0 and
// the rows below are not held, adding a whole row commutes with the truncation: no neighbour
// crosses 0, so the two neighbours are the centre row -1 and +1 without taking them again.
inline DotRows PixelRowsAround(double y) {
  const int centre = PixelRow(y, 0);
  if (y >= 1 - (kScreenTop - 0.5) && centre < kHeldCoordinate - 1) {
    return {centre - 1, centre, centre + 1};
  }
  return {PixelRow(y, -1), centre, PixelRow(y, 1)};
}

// Whether a sample at row value y lies on the screen: its point on the rows from the top frame
// line to the bottom one. Beyond them the redraw whitens the trace away; exactly four
// divisions from the centre lie one row beyond the frame.
inline bool OnScreenRow(double y) {
  const int row = PixelRow(y, 0);
  return row >= kScreenTop && row <= kScreenBottom;
}

}  // namespace morvane
