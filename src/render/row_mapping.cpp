#include "render/row_mapping.h"

#include <cmath>

#include "model/instrument_state.h"
#include "render/arithmetic.h"

namespace morvane {

namespace {

constexpr long double kFaultMagnitude = 0x1p63L;
constexpr long double kHeldMagnitude = 0x1p29L;

}  // namespace

double RowValue(int ch, double v) {
  const long double gain = Gain[ch];
  return Store(((4 * gain - DecalageVertical[ch]) - v) * 256 / (8 * gain));
}

long double PictureRow(double y) { return (y - 0.5L) + 20; }

int PixelCoordinate(long double c) {
  const long double whole = std::trunc(c);
  if (!(std::fabs(whole) < kFaultMagnitude)) throw ArithmeticFault("pixel coordinate overflow");
  if (whole > kHeldMagnitude) return static_cast<int>(kHeldMagnitude);
  if (whole < -kHeldMagnitude) return -static_cast<int>(kHeldMagnitude);
  return static_cast<int>(whole);
}

}  // namespace morvane
