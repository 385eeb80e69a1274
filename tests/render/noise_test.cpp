// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/noise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <vector>

namespace morvane {
namespace {

// A modulus above every draw but one, so RandomBelow returns the raw draw.
constexpr int kRaw = std::numeric_limits<int>::max();

std::vector<int> Draws(int count, int n) {
  std::vector<int> draws;
  for (int k = 0; k < count; ++k) draws.push_back(RandomBelow(n));
  return draws;
}

// Worked out with Python integers:
//   M = 346 * 2**32 + 20021; s = (seed * 22695477 + 1) % 2**32
//   repeat: s = (s * M + 1) % 2**64; draw = (s >> 32) & 0x7FFFFFFF
TEST(NoiseGenerator, FirstDrawsForFixedSeeds) {
  // By hand: seed 0 leaves the state at 1, and 1 * M + 1 has 346 in its high half.
  SeedNoiseWith(0);
  EXPECT_EQ(RandomBelow(kRaw), 346);

  // High halves 0xd40db565, 0x2816d39c, 0xf22ec9fa, 0xa2619ab8, 0x09f56b38: the top bit goes.
  SeedNoiseWith(1);
  EXPECT_EQ(Draws(5, kRaw),
            (std::vector<int>{1410184549, 672584604, 1915668986, 576821944, 167078712}));

  SeedNoiseWith(0xDEADBEEF);
  EXPECT_EQ(Draws(5, 4001), (std::vector<int>{3835, 2264, 3538, 3734, 480}));
}

// Ten draws summed in pairs give what ten single draws give, and leave the same state, for
// many seeds, by the route this build takes and by the portable one: remainders near 0 and
// 4000 and draws up to 2^31 - 1 all occur.
TEST(NoiseGenerator, SumOfTenDrawsEqualsTenDraws) {
  for (const auto sum_of_ten :
       {&SumOfDrawsBelow4001<10>, &noise_detail::PortableSumOfDrawsBelow4001<10>}) {
    for (std::uint32_t seed = 0; seed < 20000; ++seed) {
      SeedNoiseWith(seed * 2654435761u);
      int expected = 0;
      for (int draw = 0; draw < 10; ++draw) expected += RandomBelow(4001);
      const int next_single = RandomBelow(kRaw);
      SeedNoiseWith(seed * 2654435761u);
      ASSERT_EQ(sum_of_ten(), expected) << "seed " << seed;
      ASSERT_EQ(RandomBelow(kRaw), next_single) << "seed " << seed;
    }
  }
}

TEST(NoiseGenerator, RemainderAtTheQuotientsTurns) {
  for (const std::int64_t draw :
       {std::int64_t{0}, std::int64_t{4000}, std::int64_t{4001}, std::int64_t{0x7FFFFFFF},
        std::int64_t{0x7FFFFFFF} / 4001 * 4001, std::int64_t{0x7FFFFFFF} / 4001 * 4001 - 1}) {
    EXPECT_EQ(noise_detail::RemainderBelow4001(draw), draw % 4001) << draw;
  }
}

TEST(NoiseGenerator, RandomBelowZeroDrawsNothing) {
  SeedNoiseWith(1);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomBelow(4001), 91);  // still the first draw, 1410184549 mod 4001
}

std::uint32_t ClockSecondsNow() { return static_cast<std::uint32_t>(std::time(nullptr)); }

int FirstDrawAfterSeed(std::uint32_t seed) {
  SeedNoiseWith(seed);
  return RandomBelow(kRaw);
}

TEST(NoiseGenerator, SeedNoiseReadsTheCalendarClockByDefault) {
  const std::uint32_t before = ClockSecondsNow();
  SeedNoise();
  const int draw = RandomBelow(kRaw);
  const std::uint32_t after = ClockSecondsNow();
  // The clock may tick between the two readings; the seed is one of them.
  EXPECT_TRUE(draw == FirstDrawAfterSeed(before) || draw == FirstDrawAfterSeed(after));
}

ClockSeconds SecondsWithHighBits() { return static_cast<ClockSeconds>(0x7'0000'0001); }

TEST(NoiseGenerator, SeedNoiseTakesTheClockTruncatedTo32Bits) {
  SetNoiseClock(SecondsWithHighBits);
  SeedNoise();
  const std::vector<int> fromClock = Draws(3, kRaw);
  SetNoiseClock([] { return std::time(nullptr); });

  SeedNoiseWith(1);
  EXPECT_EQ(fromClock, Draws(3, kRaw));
}

}  // namespace
}  // namespace morvane
