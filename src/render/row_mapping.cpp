#include "render/row_mapping.h"

namespace morvane {

namespace {

constexpr long double kFaultMagnitude = 0x1p63L;

}  // namespace

int FarPixelCoordinate(long double c) {
  if (!(std::fabs(c) < kFaultMagnitude)) throw ArithmeticFault("pixel coordinate overflow");
  return static_cast<int>(c > 0 ? kHeldCoordinate : -kHeldCoordinate);
}

}  // namespace morvane
