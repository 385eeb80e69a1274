#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>

// The rounding rules of the redraw: quantities are stored as doubles, the arithmetic
// between two stored points is carried in x87 extended precision.

namespace morvane {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic needs the x87 80-bit extended type");

// An invalid operation, division by zero or overflow during a redraw.
class ArithmeticFault : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Rounds an extended-precision result to the stored double. Every input of the redraw is
// finite, so a non-finite stored value is the trace of a fault.
inline double Store(long double value) {
  const double stored = static_cast<double>(value);
  if (!std::isfinite(stored)) throw ArithmeticFault("floating-point overflow");
  return stored;
}

}  // namespace morvane
