// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/quantity_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace morvane {
namespace {

// Checks quantities, numbers with an optional prefix and unit, in both directions. The first test
// runs a table of texts through ReadQuantity for an expected unit, and has_unit tells "1.5k" from
// "1.5kHz", which give the same value. In rows that fail only the status is compared, so their 0
// and false carry no meaning. The second test fixes the exact output of QuantityText, then feeds
// it back through ReadQuantity and expects the same double.
struct ReadCase {
  const char* text;
  Unit unit;
  QuantityStatus status;
  double value;
  bool has_unit;
};

constexpr auto kRead = QuantityStatus::Read;
constexpr auto kNotANumber = QuantityStatus::NotANumber;
constexpr auto kWrongUnit = QuantityStatus::WrongUnit;

// A prefix scales by a power of ten exactly: each value is the double nearest to the decimal
// number, as the literal gives it, not a product of two rounded doubles (0.1 * 1e-3 is not 1e-4).
TEST(ReadQuantity, ReadsNumbersWithTheirPrefixAndUnit) {
  const ReadCase kCases[] = {
      // Bare numbers, as the entry fields take them.
      {"200", Unit::Hertz, kRead, 200, false},
      {"-1.5", Unit::Volt, kRead, -1.5, false},
      {"+12", Unit::Volt, kRead, 12, false},
      {".5", Unit::Volt, kRead, 0.5, false},
      {"1E-3", Unit::Volt, kRead, 1e-3, false},
      {"1.7976931348623157e308", Unit::Volt, kRead, 1.7976931348623157e308, false},
      {"1e-400", Unit::Hertz, kRead, 0, false},
      // A prefix alone.
      {"1.5k", Unit::Hertz, kRead, 1500, false},
      {"0.1m", Unit::Volt, kRead, 1e-4, false},
      {"3n", Unit::Second, kRead, 3e-9, false},
      {"4.7M", Unit::Hertz, kRead, 4.7e6, false},
      {"1G", Unit::Hertz, kRead, 1e9, false},
      {"1e3k", Unit::Hertz, kRead, 1e6, false},
      {"1000000000000G", Unit::Hertz, kRead, 1e21, false},
      // Units, with or without blanks, with one prefix; micro as u, the micro sign or mu.
      {"1kHz", Unit::Hertz, kRead, 1000, true},
      {"1.5 kHz", Unit::Hertz, kRead, 1500, true},
      {"50 Hz", Unit::Hertz, kRead, 50, true},
      {"2MHZ", Unit::Hertz, kRead, 2e6, true},
      {"1Khz", Unit::Hertz, kRead, 1000, true},
      {"20mHz", Unit::Hertz, kRead, 0.02, true},
      {"4V", Unit::Volt, kRead, 4, true},
      {"-200mV", Unit::Volt, kRead, -0.2, true},
      {"10 mv", Unit::Volt, kRead, 0.01, true},
      {"2.2uV", Unit::Volt, kRead, 2.2e-6, true},
      {"2.2\u00B5V", Unit::Volt, kRead, 2.2e-6, true},
      {"2.2 \u03BCV", Unit::Volt, kRead, 2.2e-6, true},
      {"5us", Unit::Second, kRead, 5e-6, true},
      {"2 ms", Unit::Second, kRead, 2e-3, true},
      {"90\u00B0", Unit::Degree, kRead, 90, true},
      {"-45 deg", Unit::Degree, kRead, -45, true},
      {"25%", Unit::Percent, kRead, 25, true},
      {"2e-3V", Unit::Volt, kRead, 2e-3, true},
      // The typeset minus sign U+2212, in the number and in its exponent.
      {"\u22125V", Unit::Volt, kRead, -5, true},
      {"\u2212200 mV", Unit::Volt, kRead, -0.2, true},
      {"\u22121.5", Unit::Volt, kRead, -1.5, false},
      {"2e\u22123", Unit::Volt, kRead, 2e-3, false},
      // Another unit, a doubled or unknown prefix, a prefix where none belongs.
      {"4V", Unit::Hertz, kWrongUnit, 0, false},
      {"1kHz", Unit::Volt, kWrongUnit, 0, false},
      {"2ms", Unit::Volt, kWrongUnit, 0, false},
      {"1kk", Unit::Hertz, kWrongUnit, 0, false},
      {"1kkHz", Unit::Hertz, kWrongUnit, 0, false},
      {"1 volts", Unit::Volt, kWrongUnit, 0, false},
      {"90m\u00B0", Unit::Degree, kWrongUnit, 0, false},
      {"25k", Unit::Percent, kWrongUnit, 0, false},
      {"1,5", Unit::Volt, kWrongUnit, 0, false},
      {"1x", Unit::Volt, kWrongUnit, 0, false},
      // No number at all.
      {"", Unit::Volt, kNotANumber, 0, false},
      {"k", Unit::Hertz, kNotANumber, 0, false},
      {"kHz", Unit::Hertz, kNotANumber, 0, false},
      {"abc", Unit::Volt, kNotANumber, 0, false},
      {"inf", Unit::Volt, kNotANumber, 0, false},
      {"nan", Unit::Volt, kNotANumber, 0, false},
      {"1..2", Unit::Volt, kNotANumber, 0, false},
      // A number beyond a double, by its exponent, its prefix or its digits.
      {"1e400", Unit::Volt, QuantityStatus::TooLarge, 0, false},
      {"1e306k", Unit::Volt, QuantityStatus::TooLarge, 0, false},
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000",
       Unit::Volt, QuantityStatus::TooLarge, 0, false},
      {"\u2212\u22125", Unit::Volt, kNotANumber, 0, false},
      {"5\u2212", Unit::Volt, kWrongUnit, 0, false},
  };
  for (const ReadCase& c : kCases) {
    SCOPED_TRACE(c.text);
    const QuantityReading reading = ReadQuantity(c.text, c.unit);
    EXPECT_EQ(reading.status, c.status);
    if (c.status != kRead) continue;
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.has_unit, c.has_unit);
  }
}

// The prefix brings the number to at least 1 and below 1000, so 1500 becomes 1.5k and 0.2 becomes
// 200m. Only the point moves: 0.30000000000000004 V keeps its digits as 300.00000000000004mV.
// Degrees and percent take no prefix, hence "12345%", and 1e-12 V, below the nano range, is
// written without one.
TEST(QuantityText, WritesTheShortestTextThatReadsBack) {
  struct Case {
    double value;
    Unit unit;
    const char* text;
  };
  const Case kCases[] = {
      {1500, Unit::Hertz, "1.5kHz"},
      {200, Unit::Hertz, "200Hz"},
      {1e6, Unit::Hertz, "1MHz"},
      {-0.2, Unit::Volt, "-200mV"},
      {4, Unit::Volt, "4V"},
      {0, Unit::Volt, "0V"},
      {5e-6, Unit::Second, "5\u00B5s"},
      {1e-9, Unit::Second, "1ns"},
      {0.1 + 0.2, Unit::Volt, "300.00000000000004mV"},
      {1e-12, Unit::Volt, "0.000000000001V"},
      {1.5e-30, Unit::Volt, "1.5e-30V"},
      {1e300, Unit::Volt, "1e+300V"},
      {90, Unit::Degree, "90\u00B0"},
      {-0.5, Unit::Degree, "-0.5\u00B0"},
      {25, Unit::Percent, "25%"},
      {12345, Unit::Percent, "12345%"},
  };
  for (const Case& c : kCases) {
    const std::string text = QuantityText(c.value, c.unit);
    EXPECT_EQ(text, c.text);
    const QuantityReading reading = ReadQuantity(text, c.unit);
    EXPECT_EQ(reading.status, kRead) << text;
    // Comparing bytes is stricter than ==, which would let 0 come back as -0 unnoticed.
    EXPECT_EQ(std::memcmp(&reading.value, &c.value, sizeof c.value), 0) << text;
  }
}

}  // namespace
}  // namespace morvane
