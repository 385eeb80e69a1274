// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/picture_geometry.h"

// From a channel's volts to picture coordinates, shared by the traces and the markers.
// Inline, as a trace maps every one of its samples.

namespace morvane {

// Channel ch's scale: row values ((4 Gain - DecalageVertical) - v) * 256 / (8 Gain), rounded
// to a double. Its two sums are the same extended-precision values for every sample, so a
// trace takes them once.
class RowScale {
public:
  explicit RowScale(int ch)
      : top_(kDivisionsDown / 2 * Extended{Gain[ch]} - DecalageVertical[ch]),
        eight_gain_(kDivisionsDown * Extended{Gain[ch]}),
        per_volts_per_pixel_(eight_gain_ / kScaleHeight) {}

  // Pixels below the top of the 256-pixel scale at which the voltage v lies.
  // Throws ArithmeticFault when it leaves the double range.
  // (x * 256) / g is x / (g / 256) to the last bit: both scalings by a power of two are exact
  // (x and g come from doubles, thousands of binades inside the extended range), so the two
  // quotients are one real number, rounded once; zeros, infinities and NaN come out alike.
  double RowValue(double v) const { return Store((top_ - v) / per_volts_per_pixel_); }

  // The voltage at row value y, the inverse of RowValue, rounded to a double.
  // Throws ArithmeticFault when it leaves the double range.
  double VoltsAt(double y) const { return Store(top_ - y * eight_gain_ / kScaleHeight); }

private:
  Extended top_;
  Extended eight_gain_;
  ExtendedDivisor per_volts_per_pixel_;  // every row value's divisor: 8 Gain / 256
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

}  // namespace morvane
