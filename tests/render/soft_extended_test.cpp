// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended against the x87 itself, bit for bit: a table of hard cases, every pair of them
// through every operation, then ten million random pairs an operation; both of its routes,
// the compiler's 128-bit integer and the two words of 32-bit processors (PairWide), here.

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

template <typename Soft>
Soft Bits(std::uint64_t significand, int sign_exponent) {
  return Soft::FromBits(significand, static_cast<std::uint16_t>(sign_exponent));
}

template <typename Soft>
std::string Describe(Soft x) {
  std::ostringstream text;
  text << std::hex << x.SignExponent() << ':' << x.Significand() << " (" << std::hexfloat
       << ToHardware(x) << ')';
  return text.str();
}

// Values where roundings turn: the double range's ends, ties one bit below the last place,
// all-ones significands that carry, neighbours of 1 that cancel, the extended range's ends
// and its subnormals, zeros and infinities.
template <typename Soft>
std::vector<Soft> HardCases() {
  std::vector<Soft> cases;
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
      cases.push_back(Bits<Soft>(significand, exponent));
    }
  }
  // Extended subnormals.
  for (const std::uint64_t significand :
       {std::uint64_t{1}, std::uint64_t{3}, kTop - 1, kTop >> 1}) {
    cases.push_back(Bits<Soft>(significand, 0));
  }
  const std::size_t positives = cases.size();
  for (std::size_t n = 0; n < positives; ++n) cases.push_back(-cases[n]);
  return cases;
}

template <typename Soft>
struct Operation {
  const char* name;
  std::function<Soft(Soft, Soft)> software;
  std::function<long double(long double, long double)> hardware;
};

template <typename Soft>
const std::vector<Operation<Soft>>& Operations() {
  static const std::vector<Operation<Soft>> operations = {
      {"+", [](Soft a, Soft b) { return a + b; },
       [](long double a, long double b) { return a + b; }},
      {"-", [](Soft a, Soft b) { return a - b; },
       [](long double a, long double b) { return a - b; }},
      {"*", [](Soft a, Soft b) { return a * b; },
       [](long double a, long double b) { return a * b; }},
      {"/", [](Soft a, Soft b) { return a / b; },
       [](long double a, long double b) { return a / b; }},
      {"/ through a divisor taken once",
       [](Soft a, Soft b) { return a / typename Soft::Divisor(b); },
       [](long double a, long double b) { return a / b; }},
  };
  return operations;
}

// Counts the mismatches of one pair through every operation, the comparisons and the
// conversions to double of both operands and of each result; reports the first few.
template <typename Soft>
class Differential {
public:
  void Check(Soft a, Soft b) {
    const long double ha = ToHardware(a);
    const long double hb = ToHardware(b);
    for (const Operation<Soft>& operation : Operations<Soft>()) {
      const Soft result = operation.software(a, b);
      const long double expected = operation.hardware(ha, hb);
      Expect(SameValue(result, expected), a, operation.name, b, result,
             FromHardware<Soft>(expected));
      CheckToDouble(result);
    }
    Expect((a < b) == (ha < hb) && (a > b) == (ha > hb) && (a == b) == (ha == hb) &&
               (a <= b) == (ha <= hb) && (a >= b) == (ha >= hb),
           a, "<=>", b, a, a);
    CheckToDouble(a);
  }

  void CheckToDouble(Soft x) {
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
  void Expect(bool same, Soft a, const char* name, Soft b, Soft actual, Soft expected) {
    if (same) return;
    if (++mismatches_ <= 10) {
      ADD_FAILURE() << Describe(a) << ' ' << name << ' ' << Describe(b) << ": " << Describe(actual)
                    << " instead of " << Describe(expected);
    }
  }

  int mismatches_ = 0;
};

template <typename Soft>
class SoftExtendedTest : public testing::Test {};
using Routes = testing::Types<BasicSoftExtended<soft_extended_detail::NativeWide>,
                              BasicSoftExtended<soft_extended_detail::PairWide>>;
TYPED_TEST_SUITE(SoftExtendedTest, Routes);

TYPED_TEST(SoftExtendedTest, MatchesTheX87OnEveryPairOfHardCases) {
  const std::vector<TypeParam> cases = HardCases<TypeParam>();
  Differential<TypeParam> differential;
  for (const TypeParam a : cases) {
    for (const TypeParam b : cases) differential.Check(a, b);
  }
  EXPECT_EQ(differential.mismatches(), 0);
}

TYPED_TEST(SoftExtendedTest, ConvertsDoublesAndIntegersExactly) {
  std::mt19937_64 random(11);
  for (int n = 0; n < 1000000; ++n) {
    const double x = std::bit_cast<double>(random());
    ASSERT_TRUE(SameValue(TypeParam{x}, static_cast<long double>(x))) << std::hexfloat << x;
  }
  for (const int i : {0, 1, -1, 4007, -20000, 20000, std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min()}) {
    EXPECT_TRUE(SameValue(TypeParam{i}, static_cast<long double>(i))) << i;
  }
}

// The synthesis writes its constants as quotients, which round once to the extended values
// nearest to 0.0025, 1/180 and 1/3651.48 (the last with the divisor a double).
TYPED_TEST(SoftExtendedTest, QuotientsGiveTheNearestConstants) {
  EXPECT_TRUE(SameValue(TypeParam{1} / 400, 0.0025L));
  EXPECT_TRUE(SameValue(TypeParam{1} / 180, 1.0L / 180));
  EXPECT_TRUE(SameValue(TypeParam{1} / 3651.48, 1.0L / 3651.48));
}

// Random operands: significands of every pattern, exponents mostly close enough for the
// operations to interact, often anywhere in the range, now and then at its subnormal end.
template <typename Soft>
class RandomOperands {
public:
  Soft First() {
    exponent_ = Exponent();
    return Draw(exponent_);
  }
  Soft Second() {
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
  Soft Draw(int exponent) {
    std::uint64_t significand = random_();
    // Short runs of ones or zeros at the end meet the ties and the carries.
    if (random_() % 4 == 0) significand &= kAllOnes << (random_() % 64);
    if (random_() % 4 == 0) significand |= ~(kAllOnes << (random_() % 64));
    significand = exponent == 0 ? significand & ~kTop : significand | kTop;
    const int sign = random_() & 1 ? 0x8000 : 0;
    return Bits<Soft>(significand, sign | exponent);
  }

  std::mt19937_64 random_{20241216};
  int exponent_ = 0;
};

TYPED_TEST(SoftExtendedTest, MatchesTheX87OnTenMillionRandomPairs) {
  RandomOperands<TypeParam> operands;
  Differential<TypeParam> differential;
  for (int n = 0; n < 10'000'000; ++n) {
    const TypeParam a = operands.First();
    differential.Check(a, operands.Second());
  }
  EXPECT_EQ(differential.mismatches(), 0);
}

// PairWide's steps against the compiler's 128-bit integer: shifts by every count, sums,
// differences and products of random words and of the words where carries turn, and quotients
// by divisors from 2^63 to all ones, with the numerator's high word just below the divisor.
TEST(PairWide, MatchesTheCompilersIntegerStepByStep) {
  using soft_extended_detail::DivideWide;
  using soft_extended_detail::NativeWide;
  using soft_extended_detail::PairWide;
  const auto native = [](PairWide x) { return (NativeWide{x.High()} << 64) | x.Low(); };
  const auto same = [&](PairWide pair, NativeWide wide) { return native(pair) == wide; };
  std::mt19937_64 random(7);
  std::vector<std::uint64_t> words = {
      0, 1, 0xFFFFFFFF, std::uint64_t{1} << 32, kTop - 1, kTop, kTop | 1, kAllOnes - 1, kAllOnes};
  for (int n = 0; n < 40; ++n) words.push_back(random());
  int mismatches = 0;
  const auto expect = [&](bool holds, const char* step, NativeWide a, NativeWide b) {
    if (holds || ++mismatches > 10) return;
    ADD_FAILURE() << step << " differs for " << std::hex << static_cast<std::uint64_t>(a >> 64)
                  << ':' << static_cast<std::uint64_t>(a) << " and "
                  << static_cast<std::uint64_t>(b >> 64) << ':' << static_cast<std::uint64_t>(b);
  };
  for (const std::uint64_t ah : words) {
    for (const std::uint64_t al : words) {
      const PairWide a{ah, al};
      const NativeWide wa = native(a);
      for (int shift = 0; shift < 128; ++shift) {
        expect(same(a << shift, wa << shift), "<<", wa, shift);
        expect(same(a >> shift, wa >> shift), ">>", wa, shift);
      }
      for (const std::uint64_t bh : words) {
        for (const std::uint64_t bl : words) {
          const PairWide b{bh, bl};
          const NativeWide wb = native(b);
          expect(same(a + b, wa + wb), "+", wa, wb);
          expect(same(a - b, wa - wb), "-", wa, wb);
          expect(same(a * b, wa * wb), "*", wa, wb);
          expect((a < b) == (wa < wb) && (a == b) == (wa == wb), "<", wa, wb);
        }
      }
    }
  }
  for (int n = 0; n < 1'000'000; ++n) {
    const std::uint64_t divisor = random() | kTop;
    std::uint64_t high = random() % divisor;
    if (n % 4 == 0) high = divisor - 1 - random() % 4;
    const PairWide numerator{high, n % 8 == 0 ? kAllOnes : random()};
    const auto [quotient, remainder] = DivideWide(numerator, divisor);
    const auto expected = DivideWide(native(numerator), divisor);
    expect(quotient == expected.quotient && remainder == expected.remainder, "/", native(numerator),
           divisor);
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace morvane
