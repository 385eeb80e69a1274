// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended against the x87 itself, bit for bit: a table of hard cases, every pair of them
// through every operation, then ten million random pairs an operation.

#include "render/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/x87_reference.h"

namespace morvane {
namespace {

using Limits = std::numeric_limits<double>;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

SoftExtended Bits(std::uint64_t significand, int sign_exponent) {
  return SoftExtended::FromBits(significand, static_cast<std::uint16_t>(sign_exponent));
}

std::string Describe(SoftExtended x) {
  std::ostringstream text;
  text << std::hex << x.SignExponent() << ':' << x.Significand() << " (" << std::hexfloat
       << ToHardware(x) << ')';
  return text.str();
}

// Values where roundings turn: the double range's ends, ties one bit below the last place,
// all-ones significands that carry, neighbours of 1 that cancel, the extended range's ends
// and its subnormals, zeros and infinities.
std::vector<SoftExtended> HardCases() {
  std::vector<SoftExtended> cases;
  for (const double x :
       {0.0, 1.0, 0.5, 3.0, 0.1, 0.0025, 360.0, 4001.0, 1e-300, 1e300, Limits::max(), Limits::min(),
        Limits::denorm_min(), Limits::min() - Limits::denorm_min(), 1 + Limits::epsilon(),
        1 - Limits::epsilon() / 2, 0x1p63, 0x1p29, Limits::infinity()}) {
    cases.push_back(x);
  }
  for (const std::uint64_t significand :
       {kTop, kTop | 1, kTop | 0x400, kTop | 0x3FF, kTop | 0x401, kTop | 0xC00, kAllOnes,
        kAllOnes - 1, kAllOnes ^ 0x7FF, kTop | 0x800}) {
    for (const int exponent :
         {16383, 16383 - 1, 16383 + 1, 16383 + 63, 16383 - 1022, 16383 - 1023, 16383 - 1074,
          16383 - 1075, 16383 + 1023, 16383 + 1024, 1, 2, 0x7FFE, 0x7FFD, 8191, 24575}) {
      cases.push_back(Bits(significand, exponent));
    }
  }
  // Extended subnormals.
  for (const std::uint64_t significand :
       {std::uint64_t{1}, std::uint64_t{3}, kTop - 1, kTop >> 1}) {
    cases.push_back(Bits(significand, 0));
  }
  const std::size_t positives = cases.size();
  for (std::size_t n = 0; n < positives; ++n) cases.push_back(-cases[n]);
  return cases;
}

struct Operation {
  const char* name;
  std::function<SoftExtended(SoftExtended, SoftExtended)> software;
  std::function<long double(long double, long double)> hardware;
};

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"+", [](SoftExtended a, SoftExtended b) { return a + b; },
       [](long double a, long double b) { return a + b; }},
      {"-", [](SoftExtended a, SoftExtended b) { return a - b; },
       [](long double a, long double b) { return a - b; }},
      {"*", [](SoftExtended a, SoftExtended b) { return a * b; },
       [](long double a, long double b) { return a * b; }},
      {"/", [](SoftExtended a, SoftExtended b) { return a / b; },
       [](long double a, long double b) { return a / b; }},
  };
  return operations;
}

// Counts the mismatches of one pair through every operation, the comparisons and the
// conversions to double of both operands and of each result; reports the first few.
class Differential {
public:
  void Check(SoftExtended a, SoftExtended b) {
    const long double ha = ToHardware(a);
    const long double hb = ToHardware(b);
    for (const Operation& operation : Operations()) {
      const SoftExtended result = operation.software(a, b);
      const long double expected = operation.hardware(ha, hb);
      Expect(SameValue(result, expected), a, operation.name, b, result, FromHardware(expected));
      CheckToDouble(result);
    }
    Expect((a < b) == (ha < hb) && (a > b) == (ha > hb) && (a == b) == (ha == hb) &&
               (a <= b) == (ha <= hb) && (a >= b) == (ha >= hb),
           a, "<=>", b, a, a);
    CheckToDouble(a);
  }

  void CheckToDouble(SoftExtended x) {
    const double expected = static_cast<double>(ToHardware(x));
    const double actual = RoundToDouble(x);
    if (SameValue(actual, expected)) return;
    if (++mismatches_ <= 10) {
      ADD_FAILURE() << "to double " << Describe(x) << ": " << std::hexfloat << actual
                    << " instead of " << expected;
    }
  }

  int mismatches() const { return mismatches_; }

private:
  void Expect(bool same, SoftExtended a, const char* name, SoftExtended b, SoftExtended actual,
              SoftExtended expected) {
    if (same) return;
    if (++mismatches_ <= 10) {
      ADD_FAILURE() << Describe(a) << ' ' << name << ' ' << Describe(b) << ": " << Describe(actual)
                    << " instead of " << Describe(expected);
    }
  }

  int mismatches_ = 0;
};

TEST(SoftExtended, MatchesTheX87OnEveryPairOfHardCases) {
  const std::vector<SoftExtended> cases = HardCases();
  Differential differential;
  for (const SoftExtended a : cases) {
    for (const SoftExtended b : cases) differential.Check(a, b);
  }
  EXPECT_EQ(differential.mismatches(), 0);
}

TEST(SoftExtended, ConvertsDoublesAndIntegersExactly) {
  std::mt19937_64 random(11);
  for (int n = 0; n < 1000000; ++n) {
    const double x = std::bit_cast<double>(random());
    ASSERT_TRUE(SameValue(SoftExtended{x}, static_cast<long double>(x))) << std::hexfloat << x;
  }
  for (const int i : {0, 1, -1, 4007, -20000, 20000, std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min()}) {
    EXPECT_TRUE(SameValue(SoftExtended{i}, static_cast<long double>(i))) << i;
  }
}

// The synthesis writes its constants as quotients, which round once to the extended values
// nearest to 0.0025, 1/180 and 1/3651.48 (the last with the divisor a double).
TEST(SoftExtended, QuotientsGiveTheNearestConstants) {
  EXPECT_TRUE(SameValue(SoftExtended{1} / 400, 0.0025L));
  EXPECT_TRUE(SameValue(SoftExtended{1} / 180, 1.0L / 180));
  EXPECT_TRUE(SameValue(SoftExtended{1} / 3651.48, 1.0L / 3651.48));
}

// Random operands: significands of every pattern, exponents mostly close enough for the
// operations to interact, often anywhere in the range, now and then at its subnormal end.
class RandomOperands {
public:
  SoftExtended First() {
    exponent_ = Exponent();
    return Draw(exponent_);
  }
  SoftExtended Second() {
    const int choice = static_cast<int>(random_() % 8);
    if (choice < 5) {
      return Draw(std::clamp(exponent_ + static_cast<int>(random_() % 141) - 70, 0, 0x7FFE));
    }
    return Draw(Exponent());
  }

private:
  int Exponent() {
    switch (random_() % 8) {
      case 0:
        return static_cast<int>(random_() % 0x7FFF);
      case 1:
        return static_cast<int>(random_() % 80);
      case 2:
        return 0x7FFE - static_cast<int>(random_() % 80);
      case 3:  // around the double range's ends
        return 16383 + (random_() & 1 ? 1024 : -1074) + static_cast<int>(random_() % 120) - 60;
      default:
        return 16383 + static_cast<int>(random_() % 200) - 100;
    }
  }
  SoftExtended Draw(int exponent) {
    std::uint64_t significand = random_();
    // Short runs of ones or zeros at the end meet the ties and the carries.
    if (random_() % 4 == 0) significand &= kAllOnes << (random_() % 64);
    if (random_() % 4 == 0) significand |= ~(kAllOnes << (random_() % 64));
    significand = exponent == 0 ? significand & ~kTop : significand | kTop;
    const int sign = random_() & 1 ? 0x8000 : 0;
    return Bits(significand, sign | exponent);
  }

  std::mt19937_64 random_{20241216};
  int exponent_ = 0;
};

TEST(SoftExtended, MatchesTheX87OnTenMillionRandomPairs) {
  RandomOperands operands;
  Differential differential;
  for (int n = 0; n < 10'000'000; ++n) {
    const SoftExtended a = operands.First();
    differential.Check(a, operands.Second());
  }
  EXPECT_EQ(differential.mismatches(), 0);
}

}  // namespace
}  // namespace morvane
