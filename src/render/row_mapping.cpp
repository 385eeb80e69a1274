// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/row_mapping.h"

namespace morvane {

namespace {

constexpr double kFaultMagnitude = 0x1p63;

}  // namespace

int FarPixelCoordinate(Extended c) {
  if (!(Abs(c) < kFaultMagnitude)) throw ArithmeticFault("pixel coordinate overflow");
  return c > 0 ? kHeldCoordinate : -kHeldCoordinate;
}

}  // namespace morvane
