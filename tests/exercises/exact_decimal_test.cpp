// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exact_decimal.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(ExactDecimal, WritesValuesWithTheirSiPrefix) {
  struct Case {
    ExactDecimal value;
    const char* unit;
    char separator;
    const char* text;
  };
  const Case kCases[] = {
      {{4, -3}, "s", '.', "4 ms"},       {{25, -1}, "V", ',', "2,5 V"},
      {{125, -7}, "s", ',', "12,5 µs"},  {{-5, -4}, "V", '.', "-500 µV"},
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
  EXPECT_EQ(ExactDecimal::Quotient(one, {16, -6}, 4), ExactDecimal(625, 2));
  EXPECT_EQ(ExactDecimal::Quotient(one, {3, -3}, 4), std::nullopt);  // 333.33... Hz
  EXPECT_EQ(ExactDecimal::Quotient(one, {64, 0}, 4), std::nullopt);  // 0.015625: 5 digits
  EXPECT_EQ(ExactDecimal::Quotient(one, {0, 0}, 4), std::nullopt);
}

TEST(ExactDecimal, ReadsLadderLabels) {
  EXPECT_EQ(ExactDecimal::FromLabel("500 mV", "V"), ExactDecimal(5, -1));
  EXPECT_EQ(ExactDecimal::FromLabel("10 µs", "s"), ExactDecimal(1, -5));
  EXPECT_EQ(ExactDecimal::FromLabel("1 s", "s"), ExactDecimal(1, 0));
  EXPECT_EQ(ExactDecimal::FromLabel("1 ms", "V"), std::nullopt);
  EXPECT_EQ(ExactDecimal::FromLabel("2 xs", "s"), std::nullopt);
}

}  // namespace
}  // namespace morvane
