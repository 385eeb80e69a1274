// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/row_mapping.h"

#include <bit>
#include <cstdint>

namespace morvane {

namespace {

constexpr double kFaultMagnitude = 0x1p63;

}  // namespace

RowScale::RowScale(int ch) : RowScale(Gain[ch], DecalageVertical[ch]) {}

RowScale::RowScale(double gain, double position)
    : top_(kDivisionsDown / 2 * Extended{gain} - position),
      eight_gain_(kDivisionsDown * Extended{gain}),
      per_volts_per_pixel_(eight_gain_ / kScaleHeight),
      top_parts_(PartsOf(top_)),
      scale_(RoundToDouble(eight_gain_ / kScaleHeight)),
      per_scale_(1 / scale_),
      scale_halves_(Split(scale_)) {
  // Within these bounds top's two doubles and the scale are exact, and split without overflow.
  quick_ = WithinSplitRange(top_) && WithinQuickRange(scale_);
  exact_ = top_parts_.low == 0 && std::bit_cast<std::uint64_t>(scale_) << 12 == 0;
}

// Out of line: the quick route's rare fallback stays out of the trace's loop.
[[gnu::noinline]] double RowScale::OutOfLineRowValue(double v) const { return ExactRowValue(v); }

int FarPixelCoordinate(Extended c) {
  if (!(Abs(c) < kFaultMagnitude)) throw ArithmeticFault("pixel coordinate overflow");
  return c > 0 ? kHeldCoordinate : -kHeldCoordinate;
}

}  // namespace morvane
