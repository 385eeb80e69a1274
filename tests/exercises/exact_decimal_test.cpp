// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exact_decimal.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(ExactDecimal, WritesValuesWithTheirSiPrefix) {
  struct Case {
    // Two integers, digits and a power of ten: {4, -3} is 4 × 10^-3.
    ExactDecimal value;
    const char* unit;
    char separator;
    const char* text;
  };
  // The prefix leaves a number from 1 up to 1000: {125, -7} s is 0.0000125 s, written 12,5 µs.
  // Negative values take the U+2212 minus sign, not a hyphen, and "°" follows its number without a
  // space.
  const Case kCases[] = {
      {{4, -3}, "s", '.', "4 ms"},       {{25, -1}, "V", ',', "2,5 V"},
      {{125, -7}, "s", ',', "12,5 µs"},  {{-5, -4}, "V", '.', "\u2212500 µV"},
      {{625, -1}, "Hz", '.', "62.5 Hz"}, {{125, 3}, "Hz", '.', "125 kHz"},
      {{1, 3}, "Hz", '.', "1 kHz"},      {{0, 0}, "V", '.', "0 V"},
      {{375, -1}, "%", ',', "37,5 %"},   {{1125, -1}, "°", ',', "112,5°"},
      {{1, 0}, "s", '.', "1 s"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.value.WithUnit(c.unit, c.separator), c.text);
  }
}

TEST(ExactDecimal, QuotientOnlyWhenShortAndExact) {
  const ExactDecimal one(1, 0);
  EXPECT_EQ(ExactDecimal::Quotient(one, {4, -3}, 4), ExactDecimal(25, 1));  // 1/4 ms = 250 Hz
  // 1 / 0.000016 is 62500, that is 625 × 10^2: three significant digits, within the limit of four.
  EXPECT_EQ(ExactDecimal::Quotient(one, {16, -6}, 4), ExactDecimal(625, 2));
  EXPECT_EQ(ExactDecimal::Quotient(one, {3, -3}, 4), std::nullopt);  // 333.33... Hz
  EXPECT_EQ(ExactDecimal::Quotient(one, {64, 0}, 4), std::nullopt);  // 0.015625: 5 digits
  // A zero divisor yields no value, just as an inexact quotient does.
  EXPECT_EQ(ExactDecimal::Quotient(one, {0, 0}, 4), std::nullopt);
}

TEST(ExactDecimal, QuotientRoundedUpHoldsTheWholeQuotient) {
  struct Case {
    ExactDecimal a, b;
    // Significant digits to keep, not decimal places: with 3, 6956521.7... becomes 696 × 10^4.
    int digits;
    ExactDecimal rounded;
  };
  const Case kCases[] = {
      {{1, 0}, {76, 0}, 3, {132, -4}},    // 0.0131578... up to 0.0132
      {{10, 0}, {4, -3}, 3, {25, 2}},     // exact: 2500, no rounding
      {{160, 0}, {23, -6}, 3, {696, 4}},  // 6956521.7... up to 6960000
      {{1, 0}, {3, 0}, 2, {34, -2}},      // 0.333... up to 0.34
      {{999, 0}, {1, 0}, 2, {1, 3}},      // 999 carries up to 1000
      {{-1, 0}, {3, 0}, 2, {-34, -2}},    // away from zero
      {{0, 0}, {7, 0}, 3, {0, 0}},
  };
  for (const Case& c : kCases) {
    // The operands are printed on failure, since the rows have no names.
    EXPECT_EQ(ExactDecimal::QuotientRoundedUp(c.a, c.b, c.digits), c.rounded)
        << c.a.Text('.') << " / " << c.b.Text('.');
  }
}

TEST(ExactDecimal, PartsOfWithUnitAddUpToIt) {
  // Splits one value into a number and a prefixed unit: 0.0025 s has prefix exponent -3, leaving
  // 2.5 to write before "ms".
  const ExactDecimal value(25, -4);  // 2.5 ms
  EXPECT_EQ(value.PrefixExponent("s"), -3);
  EXPECT_EQ(value.InPowerOfTen(-3), ExactDecimal(25, -1));
  EXPECT_EQ(ExactDecimal::PrefixedUnit("s", -3), "ms");
  EXPECT_EQ(ExactDecimal(1125, -1).PrefixExponent("°"), 0);  // 112.5°, never "k°"
  // 1500 % stays in plain percent, although 1500 would take a kilo prefix in volts or hertz.
  EXPECT_EQ(ExactDecimal(15, 2).PrefixExponent("%"), 0);
  // Zero has no magnitude to choose a prefix from, so it keeps the bare unit.
  EXPECT_EQ(ExactDecimal(0, 0).PrefixExponent("V"), 0);
}

TEST(ExactDecimal, ReadsLadderLabels) {
  // The label is converted to the base unit: 500 mV is 0.5 V, or 5 × 10^-1.
  EXPECT_EQ(ExactDecimal::FromLabel("500 mV", "V"), ExactDecimal(5, -1));
  EXPECT_EQ(ExactDecimal::FromLabel("10 µs", "s"), ExactDecimal(1, -5));
  EXPECT_EQ(ExactDecimal::FromLabel("1 s", "s"), ExactDecimal(1, 0));
  // A valid label in another unit and an unknown prefix are both refused with nullopt.
  EXPECT_EQ(ExactDecimal::FromLabel("1 ms", "V"), std::nullopt);
  EXPECT_EQ(ExactDecimal::FromLabel("2 xs", "s"), std::nullopt);
}

}  // namespace
}  // namespace morvane
