// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of doubles every number text is built on, whichever library writes them: the C++
// library's to_chars and from_chars, or, in WebAssembly, the C library's printf and strtod.

#include "model/double_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace morvane {
namespace {

std::string Shortest(double value) {
  char buffer[40];
  const auto result = ShortestScientificToChars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Scientific(double value, int precision) {
  char buffer[40];
  const auto result = ScientificToChars(buffer, buffer + sizeof buffer, value, precision);
  return std::string(buffer, result.ptr);
}

bool ReadsBackTo(const std::string& text, double value) {
  double read = 0;
  const auto result = DoubleFromChars(text.data(), text.data() + text.size(), read);
  return result.ec == std::errc{} && result.ptr == text.data() + text.size() && read == value;
}

int Digits(const std::string& text) {
  int digits = 0;
  for (const char c : text.substr(0, text.find('e'))) digits += c >= '0' && c <= '9' ? 1 : 0;
  return digits;
}

// Every power of two (where a double's rounding interval is narrower below than above, the
// shortest text is not always the nearest) and random doubles of every magnitude: the text
// reads back, and no text with a digit fewer does.
TEST(DoubleChars, ShortestTextsReadBackAndNoneShorterDoes) {
  std::vector<double> values;
  for (int exponent = -1074; exponent <= 1023; ++exponent)
    values.push_back(std::ldexp(1.0, exponent));
  std::mt19937_64 random(7);
  for (int n = 0; n < 4000; ++n) {
    const double value = std::bit_cast<double>(random() & 0x7FEFFFFFFFFFFFFFull);
    values.push_back(n % 2 == 0 ? value : -value);
  }
  for (const double value : values) {
    const std::string text = Shortest(value);
    ASSERT_TRUE(ReadsBackTo(text, value)) << text;
    const int digits = Digits(text);
    if (digits == 1) continue;
    // The texts of one digit fewer nearest the value, and around it.
    const double step = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (digits - 2));
    for (const double candidate : {value - step, value, value + step}) {
      const std::string fewer = Scientific(candidate, digits - 2);
      EXPECT_FALSE(ReadsBackTo(fewer, value)) << text << " but also " << fewer;
    }
  }
}

TEST(DoubleChars, ScientificTextsRoundToNearestEven) {
  EXPECT_EQ(Scientific(0.125, 1), "1.2e-01");
  EXPECT_EQ(Scientific(0.375, 1), "3.8e-01");
  EXPECT_EQ(Scientific(1e23, 14), "1.00000000000000e+23");
  EXPECT_EQ(Scientific(std::numeric_limits<double>::max(), 14), "1.79769313486232e+308");
  EXPECT_EQ(Scientific(std::numeric_limits<double>::denorm_min(), 14), "4.94065645841247e-324");
  EXPECT_EQ(Shortest(0.1 + 0.2), "3.0000000000000004e-01");
  EXPECT_EQ(Shortest(1e23), "1e+23");
  EXPECT_EQ(Shortest(5e-324), "5e-324");
}

// Out of range means beyond a double, or non-zero digits that read as 0; a subnormal reads.
TEST(DoubleChars, ReadsWhatADoubleHoldsAndNothingElse) {
  struct Case {
    const char* text;
    std::errc error;
    double value;
  };
  const Case kCases[] = {
      {"1e-310", std::errc{}, 1e-310},
      {"2.4703282292062328e-324", std::errc{}, 5e-324},
      {"2.4703282292062327e-324", std::errc::result_out_of_range, -1},
      {"1e-400", std::errc::result_out_of_range, -1},
      {"1.7976931348623158e308", std::errc{}, std::numeric_limits<double>::max()},
      {"1.7976931348623159e308", std::errc::result_out_of_range, -1},
      {"0e999999", std::errc{}, 0},
      {"-1.5", std::errc{}, -1.5},
  };
  for (const Case& c : kCases) {
    double value = -1;
    const std::string text = c.text;
    const auto result = DoubleFromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, c.error) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

}  // namespace
}  // namespace morvane
