// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <stdexcept>

#if MORVANE_SOFT_EXTENDED
#include "render/soft_extended.h"
#else
#include <limits>
#endif

// The rounding rules of the redraw: quantities are stored as doubles, the arithmetic
// between two stored points is carried in x87 extended precision. The build picks the route:
// the hardware's long double where it is the x87 type, SoftExtended elsewhere.

namespace morvane {

#if MORVANE_SOFT_EXTENDED
using Extended = SoftExtended;
// Many quotients by one divisor: the quotients of Extended's division, in fewer steps.
using ExtendedDivisor = SoftExtended::Divisor;
#else
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double is not the x87 type here: configure with MORVANE_SOFT_EXTENDED=ON");
using Extended = long double;

inline double RoundToDouble(long double value) { return static_cast<double>(value); }
inline long double Abs(long double value) { return std::fabs(value); }

// The x87 divides in one instruction, with nothing to take once for many quotients.
class ExtendedDivisor {
public:
  explicit ExtendedDivisor(long double value) : value_(value) {}
  friend long double operator/(long double a, ExtendedDivisor b) { return a / b.value_; }

private:
  long double value_;
};
#endif

// Where the extended type is in software, doubles with their exact rounding errors decide
// nearly every step of a sample faster, and the extended steps take the rest; the x87 takes
// each step in an instruction.
inline constexpr bool kQuickRoutes = MORVANE_SOFT_EXTENDED;

// An invalid operation, division by zero or overflow during a redraw.
class ArithmeticFault : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Rounds an extended-precision result to the stored double. Every input of the redraw is
// finite, so a non-finite stored value is the trace of a fault.
inline double Store(Extended value) {
  const double stored = RoundToDouble(value);
  if (!std::isfinite(stored)) throw ArithmeticFault("floating-point overflow");
  return stored;
}

}  // namespace morvane
