// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Values as a command line writes them: a number as the entry fields take it (a point as
// separator, an optional exponent), then optionally blanks, one SI prefix and the unit:
// "1.5 kHz", "-200mV", "90°", "25%". A bare number, or one with a prefix only ("1.5k"), is in
// the unit. Prefixes: n, u or µ, m, k (or K), M, G; none with degrees or percent. The minus
// sign may be U+2212 ("−5V"), as typeset texts write it, as well as "-".

namespace morvane {

enum class Unit { Hertz, Volt, Second, Degree, Percent };

enum class QuantityStatus {
  Read,
  NotANumber,  // the text does not start with a number
  WrongUnit,   // the number is followed by anything but a prefix and this unit
  TooLarge,    // a number, beyond a double's range: too many digits or too large an exponent
};

struct QuantityReading {
  QuantityStatus status;
  double value = 0;
  bool has_unit = false;  // written with its unit, not bare or with a prefix alone
  bool bare = false;      // a number alone, without prefix or unit
};

QuantityReading ReadQuantity(std::string_view text, Unit unit);

// "Hz", "V", "s", "°" or "%".
std::string_view UnitSymbol(Unit unit);

// The shortest text that ReadQuantity reads back to the same double, with an SI prefix where
// one shortens it: 1500 Hz is "1.5kHz", -0.2 V "-200mV", 90 degrees "90°".
std::string QuantityText(double value, Unit unit);

}  // namespace morvane
