#include "cli/option_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace morvane {
namespace {

struct QuantityCase {
  const char* text;
  std::optional<double> expected;
};

// A prefix scales by a power of ten exactly: each value is the double nearest to the decimal
// number, as the literal gives it, not a product of two rounded doubles (0.1 * 1e-3 is not 1e-4).
TEST(ParseQuantity, ReadsDecimalsExponentsAndSiPrefixes) {
  const QuantityCase kCases[] = {
      {"200", 200},
      {"-1.5", -1.5},
      {"+12", 12},
      {".5", 0.5},
      {"1e3", 1000},
      {"1E-3", 1e-3},
      {"1.5k", 1500},
      {"0.1m", 1e-4},
      {"3n", 3e-9},
      {"2.2u", 2.2e-6},
      {"2.2\u00B5", 2.2e-6},
      {"4.7M", 4.7e6},
      {"1G", 1e9},
      {"-250m", -0.25},
      {"0", 0},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1000000000000G", 1e21},
      // Refused: a prefix with an exponent, a doubled or lone prefix, a comma, blanks inside,
      // words, and magnitudes beyond a double.
      {"1e3k", std::nullopt},
      {"1kk", std::nullopt},
      {"k", std::nullopt},
      {"", std::nullopt},
      {"1,5", std::nullopt},
      {"1 k", std::nullopt},
      {"abc", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"1e400", std::nullopt},
      {"2e308", std::nullopt},
      {"1K", std::nullopt},
      {"5 V", std::nullopt},
  };
  for (const QuantityCase& c : kCases) {
    EXPECT_EQ(ParseQuantity(c.text), c.expected) << '"' << c.text << '"';
  }
}

struct RungCase {
  const char* text;
  std::optional<int> expected;
};

TEST(ParseBasedetempsRung, TakesLabelsWithOrWithoutBlankAndIndexes) {
  const RungCase kCases[] = {
      {"1 ns", 0},
      {"1ns", 0},
      {"2 ms", 19},
      {"2ms", 19},
      {"5 \u00B5s", 11},
      {"5us", 11},
      {"5 us", 11},
      {"100 s", 33},
      {"1 s", 27},
      {"0", 0},
      {"18", 18},
      {"33", 33},
      {"34", std::nullopt},
      {"-1", std::nullopt},
      {"3 ms", std::nullopt},
      {"1 S", std::nullopt},
      {"1 msec", std::nullopt},
      {"200 s", std::nullopt},
      {"", std::nullopt},
      {"1.0 ms", std::nullopt},
  };
  for (const RungCase& c : kCases) {
    EXPECT_EQ(ParseBasedetempsRung(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ParseGainRung, TakesLabelsWithOrWithoutBlankAndIndexes) {
  const RungCase kCases[] = {
      {"1 \u00B5V", 0},
      {"1uV", 0},
      {"500 mV", 17},
      {"500mV", 17},
      {"1 V", 18},
      {"1V", 18},
      {"500 V", 26},
      {"26", 26},
      {"27", std::nullopt},
      {"3 V", std::nullopt},
      {"1 mv", std::nullopt},
      {"1 kV", std::nullopt},
      {"V", std::nullopt},
  };
  for (const RungCase& c : kCases) {
    EXPECT_EQ(ParseGainRung(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ParseSeed, TakesWholeSecondsOnly) {
  EXPECT_EQ(ParseSeed("1700000000"), std::time_t{1700000000});
  EXPECT_EQ(ParseSeed("0"), std::time_t{0});
  EXPECT_EQ(ParseSeed("5000000000"), std::time_t{5000000000});  // beyond 32 bits, as time_t
  for (const char* bad : {"", "1.5", "1e9", "12s", "now", "99999999999999999999"}) {
    EXPECT_EQ(ParseSeed(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace morvane
