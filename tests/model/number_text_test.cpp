// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <regex>
#include <string>

namespace morvane {
namespace {

// Checks number texts in both directions: tables fix the exact text written and the texts read or
// refused, mostly with a point and again with a comma. Random runs then compare reading with a
// regular expression plus strtod, and writing followed by reading with snprintf at 15 digits. Both
// C library oracles expect a point, so they hold only under a locale that uses one. The random
// engines have fixed seeds, so a failing text comes back on the next run.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

// Replaces every point, not just the first, so a malformed "1.2.3" becomes "1,2,3" and stays
// malformed. A text without a point passes through unchanged and is simply tried under both
// separators.
std::string WithComma(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

struct Written {
  double value;
  std::string text;  // with a point; the comma variant is derived
};

// The notation follows the value after rounding to 15 digits. 999999999999999.9 lies below 1e15
// but carries up to it and is written 1E15, while 9.999999999999999e-5 carries up to 0.0001 and is
// written fixed. With one nine fewer nothing carries, and the text stays scientific.
TEST(NumberToText, FixedBetweenTenThousandthAndTenToTheFifteenScientificOutside) {
  const Written cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {200, "200"},
      {360, "360"},
      {-360, "-360"},
      {0.02, "0.02"},
      {0.5, "0.5"},
      {-0.3, "-0.3"},
      {1234.5, "1234.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {1e-4, "0.0001"},
      {1.5e-4, "0.00015"},
      {9.99999999999999e-5, "9.99999999999999E-5"},
      {5e-6, "5E-6"},
      {-2.5e-7, "-2.5E-7"},
      {1e15 - 1, "999999999999999"},
      {123456789012.345, "123456789012.345"},
      {1e15, "1E15"},
      {2e15, "2E15"},
      {123456789012345678.0, "1.23456789012346E17"},
      {1e-300, "1E-300"},
      // Rounding up would leave the range a field can read back.
      {-kMax, "-1.79769313486231E308"},
      {1.797693134862315e308, "1.79769313486231E308"},
      {1.7976931348623149e308, "1.79769313486231E308"},
      {kSmallestSubnormal, "4.94065645841247E-324"},
      // Rounding to 15 digits carries: into a shorter text, across the notation thresholds.
      {0.9999999999999999, "1"},
      {0.999999999999999999, "1"},
      {19.9999999999999999, "20"},
      {999999999999999.9, "1E15"},
      {9.999999999999999e-5, "0.0001"},
      {-9.9999999999999999e22, "-1E23"},
  };
  for (const Written& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value, '.'), c.text);
    EXPECT_EQ(NumberToText(c.value, ','), WithComma(c.text));
  }
}

struct Read {
  std::string text;  // with a point; the comma variant is derived
  double value;
};

// Too small is accepted where too large is refused. 2.5e-324 lies above half the smallest
// subnormal (about 2.47e-324) and rounds up to it; 2e-324 lies below and gives 0. The 21-digit
// exponents exceed a 64-bit integer, so they must not wrap while being read.
TEST(TextToNumber, AcceptsTheEntryGrammar) {
  const Read cases[] = {
      {"12", 12},
      {"  12  ", 12},
      {"+12", 12},
      {"-12", -12},
      {"007", 7},
      {"1e3", 1000},
      {"1E-3", 0.001},
      {"1e+3", 1000},
      {"1.5", 1.5},
      {".5", 0.5},
      {"5.", 5},
      {"  -.5e+2 ", -50},
      {"1e-0000000000000000000003", 0.001},
      {"0.1", 0.1},
      {"9007199254740993", 9007199254740992},  // halfway: ties to even
      {"1.7976931348623157e308", kMax},
      {"0e999999999999999999999", 0},
      // Too small for a double: the nearest subnormal, or zero.
      {"4.9406564584124654e-324", kSmallestSubnormal},
      {"2.5e-324", kSmallestSubnormal},
      {"2e-324", 0},
      {"1e-400", 0},
      {"1e-999999999999999999999", 0},
  };
  for (const Read& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToNumber(c.text, '.'), c.value);
    EXPECT_EQ(TextToNumber(WithComma(c.text), ','), c.value);
  }
}

TEST(TextToNumber, KeepsTheSignOfZero) {
  for (const char* text : {"-0", "-0.0e5", "-1e-400", "-2e-324"}) {
    SCOPED_TRACE(text);
    const double value = TextToNumber(text, '.');
    EXPECT_EQ(value, 0);
    // -0.0 == 0 is true, so the comparison above would pass with the sign lost; only signbit tells
    // the two zeros apart.
    EXPECT_TRUE(std::signbit(value));
  }
}

// The digits and the exponent must be weighed together. A one in decimal place 100001 times
// 1e100001 is exactly 1, though either part alone would underflow or overflow. With e-99000 the
// same kind of run is still 1e1000 and must throw.
TEST(TextToNumber, LongDigitRunsAreReadInFull) {
  const std::string zeros(100000, '0');
  const std::string ones(100000, '1');
  EXPECT_EQ(TextToNumber("0." + zeros + "1e100001", '.'), 1);
  EXPECT_EQ(TextToNumber("1" + zeros + "e-100000", '.'), 1);
  EXPECT_EQ(TextToNumber("0," + ones, ','), 0.1111111111111111);
  EXPECT_THROW(TextToNumber(ones, '.'), ConversionError);
  EXPECT_THROW(TextToNumber("1" + zeros + "e-99000", '.'), ConversionError);
  EXPECT_EQ(TextToNumber("0." + zeros + "1", '.'), 0);
}

TEST(TextToNumber, RejectsEverythingElse) {
  // The explicit length 2 keeps the NUL, at which a plain C string would end. Two literals are
  // split because "\01" would be one octal escape, and "\xA01" would take the 1 as a further hex
  // digit.
  const std::string rejected[] = {
      "",
      "   ",
      "+",
      "-",
      ".",
      "-.",
      "e5",
      ".e5",
      "1e",
      "1e+",
      "1e-",
      "1.2.3",
      "1..2",
      "1e5.5",
      "1e1e1",
      "--1",
      "+-1",
      "- 1",
      "1-",
      "1 000",
      "1,000.5",
      "1'000",
      "\t1",
      "1\t",
      "1\n",
      std::string("1\0", 2),
      std::string("\0"
                  "1",
                  2),
      "\xC2\xA0"
      "1",  // no-break space
      "nan",
      "inf",
      "-inf",
      "infinity",
      "0x10",
      "1f",
      "1d",
      "¹",
      // Beyond the range of a double.
      "1.7976931348623159e308",
      "-1e309",
      "1e999999999999999999",
      "1" + std::string(400, '0'),
  };
  for (const std::string& text : rejected) {
    // PrintToString shows NUL, tabs and stray bytes as escapes, so a failing entry can be
    // recognised in the trace.
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_THROW(TextToNumber(text, '.'), ConversionError);
    EXPECT_THROW(TextToNumber(WithComma(text), ','), ConversionError);
  }
}

// Random short texts over the characters that matter, against two oracles: a regular
// expression of the grammar, and the C library's strtod on the text with a point.
TEST(TextToNumber, AgreesWithTheGrammarAndStrtodOnRandomTexts) {
  // Only blanks may surround the number, and a separator needs a digit on at least one side.
  // regex_match must cover the whole text, so trailing characters are refused as well.
  const std::regex grammar(R"( *[+-]?([0-9]+,?[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)? *)");
  // The length 28 counts the embedded NUL and the x after it; without it the string would end at
  // the NUL. 0, 1 and both separators are repeated so that they are drawn more often.
  const std::string alphabet("0123456789000111 ,,..eE+-\t\0x", 28);
  std::mt19937 engine(99);
  std::uniform_int_distribution<std::size_t> length(0, 9);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  int accepted = 0;
  for (int k = 0; k < 300000; ++k) {
    std::string text;
    for (std::size_t n = length(engine); n > 0; --n) text += alphabet[pick(engine)];
    SCOPED_TRACE(testing::PrintToString(text));

    if (!std::regex_match(text, grammar)) {
      ASSERT_THROW(TextToNumber(text, ','), ConversionError);
      continue;
    }
    std::string withPoint = text;
    for (char& c : withPoint) {
      if (c == ',') c = '.';
    }
    // strtod alone would be too lenient, since it stops quietly at the first character it can't
    // use and also takes hexadecimal. It is therefore asked only about texts the grammar has
    // already accepted.
    const double expected = std::strtod(withPoint.c_str(), nullptr);
    // Nine characters are enough to overflow, as in "9e999", where strtod returns infinity but
    // TextToNumber must throw. Underflow needs no branch, as both sides give the same subnormal or
    // zero.
    if (std::isinf(expected)) {
      ASSERT_THROW(TextToNumber(text, ','), ConversionError);
    } else {
      ASSERT_EQ(TextToNumber(text, ','), expected);
      ++accepted;
    }
  }
  EXPECT_GT(accepted, 1000);  // the oracle saw numbers, not only rejections
}

TEST(TextToNumber, TheOtherSeparatorIsRejected) {
  EXPECT_THROW(TextToNumber("1,5", '.'), ConversionError);
  EXPECT_THROW(TextToNumber("1.5", ','), ConversionError);
}

TEST(TextToNumber, ErrorsSayWhatWasWrong) {
  // Returns "accepted" when nothing is thrown, so a text wrongly let through shows up as a
  // mismatch of messages.
  const auto message = [](std::string_view text) {
    try {
      TextToNumber(text, '.');
    } catch (const ConversionError& error) {
      return std::string(error.what());
    }
    return std::string("accepted");
  };
  EXPECT_EQ(message(""), "empty text");
  EXPECT_EQ(message("1e"), "no digit in the exponent");
  EXPECT_EQ(message("-x"), "no digit before the exponent");
  // Positions count from 0 and include leading blanks: the blank is 0, the digits are 1 and 2, the
  // letter is 3.
  EXPECT_EQ(message(" 12a"), "unexpected character at position 3");
  EXPECT_EQ(message("1e400"), "magnitude beyond the range of a double");
}

// The C library's own formatting and reading, in the "C" locale the test runs in, stand for
// "rounded to 15 significant digits".
double RoundedTo15Digits(double x) {
  char text[40];
  // One digit before the point and 14 after it make 15 significant digits. The longest such text,
  // with sign and three-digit exponent, has 22 characters and fits the buffer.
  std::snprintf(text, sizeof text, "%.14e", x);
  return std::strtod(text, nullptr);
}

TEST(NumberText, WritingThenReadingRoundsTo15SignificantDigits) {
  std::mt19937_64 bits(20240611);
  std::mt19937_64 engine(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> decade(-30, 30);
  for (int k = 0; k < 200000; ++k) {
    double x;
    if (k % 2 == 0) {
      // Any finite double, subnormals included.
      const std::uint64_t pattern = bits();
      std::memcpy(&x, &pattern, sizeof x);
      // Random bit patterns include infinities and NaNs, which have no number text to compare, so
      // these rounds are skipped.
      if (!std::isfinite(x)) continue;
    } else {
      // Values of the sizes people type.
      x = mantissa(engine) * std::pow(10.0, decade(engine));
    }
    for (const char separator : {'.', ','}) {
      const std::string text = NumberToText(x, separator);
      ASSERT_EQ(TextToNumber(text, separator), RoundedTo15Digits(x))
          << text << " from " << testing::PrintToString(x);
    }
  }
}

// Where NumberToText rounds 0.1 + 0.2 to "0.3", this text keeps all 17 digits, because "0.3" reads
// back as a different double. The thresholds between fixed and scientific notation are the same.
TEST(ExactEntryText, WritesTheShortestTextThatReadsBackLaidOutAsTheFieldsAre) {
  struct Case {
    double value;
    char separator;
    const char* text;
  };
  const Case kCases[] = {
      {0.1 + 0.2, '.', "0.30000000000000004"},
      {-1234.5, ',', "-1234,5"},
      {100, '.', "100"},
      {0.0001, ',', "0,0001"},
      {1.5e-5, '.', "1.5E-5"},
      {123456789012345.67, '.', "123456789012345.67"},
      {1e15, '.', "1E15"},
      {-1.7976931348623157e308, ',', "-1,7976931348623157E308"},
      {5e-324, '.', "5E-324"},
  };
  for (const Case& c : kCases) {
    const std::string text = ExactEntryText(c.value, c.separator);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(TextToNumber(text, c.separator), c.value) << text;
  }
}

}  // namespace
}  // namespace morvane
