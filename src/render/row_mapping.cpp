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
  if (!(std::fabs(c) < kFaultMagnitude)) throw ArithmeticFault("pixel coordinate overflow");
  if (c > kHeldMagnitude) return static_cast<int>(kHeldMagnitude);
  if (c < -kHeldMagnitude) return -static_cast<int>(kHeldMagnitude);
  // Truncating the long double directly rewrites the x87 control word twice, which costs more
  // than the rest of the trace. Within 2^29 the nearest double is at most 2^-24 away, so its
  // truncation is trunc(c) or one step past it away from zero; the exact comparison mends that.
  int whole = static_cast<int>(static_cast<double>(c));
  if (c >= 0 && whole > c) --whole;
  if (c < 0 && whole < c) ++whole;
  return whole;
}

}  // namespace morvane
