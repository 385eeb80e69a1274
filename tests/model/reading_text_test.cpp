// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvane {
namespace {

// Checks the one-way text for displayed readings: a table of values goes through ReadingText with
// a unit and a separator, and each result must match to the character. Nothing is read back, since
// four digits can't restore the value.
struct Case {
  double value;
  Unit unit;
  char separator;
  const char* text;
};

TEST(ReadingText, FourDigitsUnderTheirPrefix) {
  // The prefixes used here run from pico to giga. 1.23456e15 and -4e-14 fall outside them and turn
  // scientific with the bare unit, still with four digits. Negative zero loses its sign.
  const Case kCases[] = {
      {4, Unit::Volt, '.', "4.000 V"},
      {-0.2, Unit::Volt, ',', "-200,0 mV"},
      {1234.4, Unit::Hertz, '.', "1.234 kHz"},
      {1234.5, Unit::Hertz, '.', "1.234 kHz"},  // a tie rounds to even
      {0.0025, Unit::Second, ',', "2,500 ms"},
      {2e-11, Unit::Second, '.', "20.00 ps"},
      {3.1e-8, Unit::Volt, '.', "31.00 nV"},
      {5e-6, Unit::Second, '.', "5.000 \u00B5s"},
      {999.96, Unit::Hertz, '.', "1.000 kHz"},  // rounding carries into the next prefix
      {999.94, Unit::Hertz, '.', "999.9 Hz"},
      {5e10, Unit::Hertz, '.', "50.00 GHz"},
      {0, Unit::Volt, ',', "0,000 V"},
      {-0.0, Unit::Volt, '.', "0.000 V"},
      {1.23456e15, Unit::Volt, '.', "1.235E15 V"},
      {-4e-14, Unit::Volt, ',', "-4,000E-14 V"},
      {std::numeric_limits<double>::infinity(), Unit::Volt, '.', "inf V"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ReadingText(c.value, c.unit, c.separator), c.text) << c.value;
  }
}

}  // namespace
}  // namespace morvane
