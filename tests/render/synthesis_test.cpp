// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/synthesis.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "render/arithmetic.h"
#include "render/noise.h"
#include "render/start_up_state.h"

// Exact expectations come from an independent model, tools/synthesis_expectations.py:
// fractions.Fraction arithmetic with every intermediate rounded to a 64-bit significand
// (extended) or to a 53-bit one (stored), ties to even, and math.sin / math.fmod standing for
// the C library's. It prints every case below with its value. A value computed with doubles
// only, or with a constant rounded differently, misses them in the last bits.

namespace morvane {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

struct Wave {
  int forme = FormeSinus;
  double f = 200;
  double A = 4;
  double O = 0;
  double D = 50;
  double N = 0;
  double P = 0;
};

class Synthesis : public ::testing::Test {
protected:
  void SetUp() override {
    PrepareStartUpState();
    SeedNoiseWith(1);
  }

  static void Set(int ch, const Wave& wave) {
    Forme[ch] = wave.forme;
    Frequence[ch] = wave.f;
    Vpp[ch] = wave.A;
    Offset[ch] = wave.O;
    DutyCycle[ch] = wave.D;
    NiveauBruit[ch] = wave.N;
    Phase[ch] = wave.P;
  }
};

struct SampleCase {
  std::string name;
  int ch;
  Wave wave;
  int i;
  double expected;
};

// At 1 ms/div and 200 Hz a period is 2000 samples. The rectangle is high while d > r; at
// i = 1000 rounding leaves r = 0.49999999999999994 below d, so the fall comes at 1001.
TEST_F(Synthesis, ExactValuesAtTheEdgesOfEachWaveform) {
  const Wave sine;
  const Wave square{.forme = FormeRectangle};
  const Wave triangle{.forme = FormeTriangle};
  const SampleCase cases[] = {
      {"sine starts at 0", 1, sine, 0, 0.0},
      {"sine quarter period", 1, sine, 500, 2.0},
      {"sine half period", 1, sine, 1000, 2.4492935982947064e-16},
      {"sine P 90 starts at its maximum", 2, {.O = 1, .P = 90}, 0, 3.0},
      {"sine near the end of the sweep", 1, sine, 3999, -0.006283174971763268},
      {"sine with an odd phase", 1, {.P = 33.3}, 7, 1.1345378982535128},
      {"square starts high", 2, square, 0, 2.0},
      {"square high until r passes d", 2, square, 1000, 2.0},
      {"square falls", 2, square, 1001, -2.0},
      {"square low at period end", 2, square, 1999, -2.0},
      {"square next period high", 2, square, 2000, 2.0},
      {"square P 270 starts low", 3, {.forme = FormeRectangle, .P = 270}, 0, -2.0},
      {"square P 270 low a quarter", 3, {.forme = FormeRectangle, .P = 270}, 499, -2.0},
      {"square P 270 then high", 3, {.forme = FormeRectangle, .P = 270}, 500, 2.0},
      {"square P 270 high half period", 3, {.forme = FormeRectangle, .P = 270}, 1499, 2.0},
      {"square P 270 low again", 3, {.forme = FormeRectangle, .P = 270}, 1500, -2.0},
      {"triangle starts at minimum", 4, triangle, 0, -2.0},
      {"triangle one step up", 4, triangle, 1, -1.9960000000000002},
      {"triangle quarter", 4, triangle, 500, 4.0245584642661925e-16},
      {"triangle top", 4, triangle, 1000, 1.9999999999999996},
      {"triangle last before period", 4, triangle, 1999, -1.9959999999999987},
      {"triangle next period", 4, triangle, 2000, -2.0},
      {"sawtooth D 0 jumps to top", 1, {.forme = FormeTriangle, .D = 0}, 0, 2.0},
      {"sawtooth D 0 quarter", 1, {.forme = FormeTriangle, .D = 0}, 500, 0.9999999999999998},
      {"sawtooth D 0 end", 1, {.forme = FormeTriangle, .D = 0}, 1999, -1.9979999999999993},
      {"sawtooth D 100 start", 2, {.forme = FormeTriangle, .D = 100}, 0, -2.0},
      {"sawtooth D 100 half", 2, {.forme = FormeTriangle, .D = 100}, 1000, -2.636779683484747e-16},
      {"sawtooth D 100 end", 2, {.forme = FormeTriangle, .D = 100}, 1999, 1.9979999999999993},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Set(c.ch, c.wave);
    EXPECT_EQ(SampleValue(c.ch, c.i), c.expected);
  }
}

// f = 1.000003535626655 with P = -1e-16 puts sample 0 one step before a period boundary, and
// rounding then makes r exactly 1. 100 x 0.01 is above 1 at extended precision, so D = 100
// stays high (rising branch, no 0/0); any smaller duty cycle gives the low end.
TEST_F(Synthesis, PhaseFractionRoundedToOne) {
  const SampleCase cases[] = {
      {"square D 50", 1, {.forme = FormeRectangle, .D = 50}, 0, -2.0},
      {"square D 99.99", 1, {.forme = FormeRectangle, .D = 99.99}, 0, -2.0},
      {"square D 100", 1, {.forme = FormeRectangle, .D = 100}, 0, 2.0},
      {"triangle D 50", 1, {.forme = FormeTriangle, .D = 50}, 0, -2.0},
      {"triangle D 99.99", 1, {.forme = FormeTriangle, .D = 99.99}, 0, -2.0},
      {"triangle D 100", 1, {.forme = FormeTriangle, .D = 100}, 0, 2.0},
  };
  for (SampleCase c : cases) {
    SCOPED_TRACE(c.name);
    c.wave.f = 1.000003535626655;
    c.wave.P = -1e-16;
    Set(c.ch, c.wave);
    EXPECT_EQ(SampleValue(c.ch, c.i), c.expected);
  }
}

TEST_F(Synthesis, ConstantAcrossTheSweep) {
  struct Flat {
    std::string name;
    Wave wave;
    double level;
  };
  const Flat cases[] = {
      {"DC", {.forme = FormeContinu, .O = -1.25}, -1.25},
      {"square D 0", {.forme = FormeRectangle, .O = 1, .D = 0, .P = 45}, -1},
      {"square D 100", {.forme = FormeRectangle, .O = 1, .D = 100, .P = 45}, 3},
      {"sine A 0", {.forme = FormeSinus, .f = 123.4, .A = 0, .O = 0.5, .P = 45}, 0.5},
      {"square A 0", {.forme = FormeRectangle, .f = 123.4, .A = 0, .O = 0.5, .D = 30}, 0.5},
      {"triangle A 0", {.forme = FormeTriangle, .f = 123.4, .A = 0, .O = 0.5, .D = 30}, 0.5},
  };
  for (const Flat& c : cases) {
    SCOPED_TRACE(c.name);
    Set(1, c.wave);
    int off = 0;
    for (int i = 0; i < kSamplesPerSweep; ++i) off += SampleValue(1, i) != c.level;
    EXPECT_EQ(off, 0);
  }
}

TEST_F(Synthesis, SawtoothsStayWithinTheirSwingAtEverySample) {
  for (const double D : {0.0, 100.0}) {
    SCOPED_TRACE(D);
    Set(1, {.forme = FormeTriangle, .f = 317, .D = D, .P = -45});
    for (int i = 0; i < kSamplesPerSweep; ++i) {
      const double v = SampleValue(1, i);
      ASSERT_TRUE(v >= -2 && v <= 2) << "sample " << i << ": " << v;
    }
  }
}

TEST_F(Synthesis, EverySampleTakesTenDrawsWhateverTheWaveformAndNoise) {
  for (const int forme : {FormeContinu, FormeSinus, FormeRectangle, FormeTriangle}) {
    for (const double N : {0.0, 0.5}) {
      SCOPED_TRACE(testing::Message() << "forme " << forme << " N " << N);
      Set(2, {.forme = forme, .N = N});
      SeedNoiseWith(7);
      for (int k = 0; k < 30; ++k) RandomBelow(4001);
      const int thirtyFirst = RandomBelow(4001);

      SeedNoiseWith(7);
      for (int i = 0; i < 3; ++i) SampleValue(2, i);
      EXPECT_EQ(RandomBelow(4001), thirtyFirst);
    }
  }
}

// A zero offset adds nothing to a non-zero swing, but decides the sign of a zero one: at t = 0
// with no phase, -4 x 0.5 x sin(+0) is -0, and -0 + (+0) is +0. Seed 1's first ten draws sum
// to 13082, so the zero noise term is -0 and keeps whichever sign the clean value has.
TEST_F(Synthesis, ZeroOffsetUnderAZeroSwingGivesTheSumsSign) {
  Set(1, {.A = -4, .O = 0.0, .P = 0});
  const double value = SampleValue(1, 0);
  EXPECT_EQ(value, 0.0);
  EXPECT_FALSE(std::signbit(value));
}

// The instants are taken once per time base and shared: a synthesis keeps the instants of the
// time base it was made under when the time base changes after it, and going back to a time
// base gives its own instants again, never the last table's.
TEST_F(Synthesis, SampleTimesFollowTheTimeBaseEachSynthesisWasMadeUnder) {
  for (std::size_t rung = 0; rung + 1 < ValeursBasedetemps.size(); ++rung) {
    const double first = ValeursBasedetemps[rung];
    const double second = ValeursBasedetemps[rung + 1];
    Basedetemps = first;
    const ChannelSynthesis before(1);
    Basedetemps = second;
    const ChannelSynthesis after(2);
    Basedetemps = first;
    const ChannelSynthesis again(3);
    for (int i = 0; i < kSamplesPerSweep; ++i) {
      ASSERT_EQ(before.SampleTime(i), SweepInstant(first, i)) << first << " s, sample " << i;
      ASSERT_EQ(after.SampleTime(i), SweepInstant(second, i)) << second << " s, sample " << i;
      ASSERT_EQ(again.SampleTime(i), SweepInstant(first, i)) << first << " s, sample " << i;
    }
  }
}

// A table doubled or halved from the one before is the table taken afresh, bit for bit: at the
// ends of the double range, below zero and from zero too, each in both directions.
TEST_F(Synthesis, InstantsScaledFromTheTimeBaseBeforeAreTheInstantsTakenAfresh) {
  const std::pair<double, double> steps[] = {{1e-3, 2e-3},
                                             {5e-6, 1e-5},
                                             {-1e-3, -2e-3},
                                             {0.0, -0.0},
                                             {0x1p-1000, 0x1p-999},
                                             {0x1p-1060, 0x1p-1059},
                                             {0x1p-1040, 0x1p-1039},
                                             {0x1p1010, 0x1p1011},
                                             {0x1.8p1014, 0x1.8p1015}};
  for (const auto& [low, high] : steps) {
    for (const auto& [first, second] : {std::pair{low, high}, std::pair{high, low}}) {
      SweepInstants(first);
      const auto table = SweepInstants(second);
      for (int i = 0; i < kSamplesPerSweep; ++i) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>((*table)[static_cast<std::size_t>(i)]),
                  std::bit_cast<std::uint64_t>(SweepInstant(second, i)))
            << std::hexfloat << first << " s to " << second << " s, sample " << i;
      }
    }
  }
}

// Seed 1 gives the draws mod 4001: 91 500 2189 1775 953 1781 1525 83 3396 789 (sum 13082),
// then 3955 1822 2134 3723 2888 1387 2400 1931 807 3709 (sum 24756). By hand, the first value
// is 1 + (13082 - 20000) x 0.5 / 3651.48 = 0.0527128...
TEST_F(Synthesis, NoiseIsTheCentredSumOfTenDrawsScaled) {
  Set(1, {.forme = FormeContinu, .O = 1, .N = 0.5});
  EXPECT_EQ(SampleValue(1, 0), 0.05271287258864899);
  EXPECT_EQ(SampleValue(1, 1), 1.6512427837479597);
}

TEST_F(Synthesis, NoiseStaysWithinItsBoundWithTheRmsOfItsLevel) {
  const double bound = 20000 / 3651.48;
  Set(1, {.forme = FormeContinu, .N = 1});
  for (const std::uint32_t seed : {1u, 2u, 0xDEADBEEFu}) {
    SeedNoiseWith(seed);
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < kSamplesPerSweep; ++i) {
      const double v = SampleValue(1, i);
      ASSERT_LE(std::fabs(v), bound) << "seed " << seed << " sample " << i;
      sum += v;
      squares += v * v;
    }
    EXPECT_NEAR(sum / kSamplesPerSweep, 0, 0.05) << "seed " << seed;
    EXPECT_NEAR(std::sqrt(squares / kSamplesPerSweep), 1.00025, 0.05) << "seed " << seed;
  }
}

TEST_F(Synthesis, StoredValuesBeyondTheDoubleRangeAreFaults) {
  struct Overflow {
    std::string name;
    double Tb;
    Wave wave;
    int i;
  };
  const Overflow cases[] = {
      // the angle 2 pi x 1e308 x 1001.75 s
      {"sine angle", 100, {.forme = FormeSinus, .f = 1e308}, 4007},
      // the shifted time 1 / (smallest subnormal)
      {"square shifted time", 0.001, {.forme = FormeRectangle, .f = 5e-324}, 0},
      {"triangle shifted time", 0.001, {.forme = FormeTriangle, .f = 5e-324}, 0},
      {"square level", 0.001, {.forme = FormeRectangle, .A = kMax, .O = kMax, .D = 100}, 0},
      // -6918 x K x max - max, with S = 13082 for seed 1
      {"noise on DC", 0.001, {.forme = FormeContinu, .O = -kMax, .N = kMax}, 0},
  };
  for (const Overflow& c : cases) {
    SCOPED_TRACE(c.name);
    Basedetemps = c.Tb;
    Set(1, c.wave);
    // Each time it is taken: the second time, the sweep's clean values are already kept.
    for (int take = 0; take < 2; ++take) {
      SeedNoiseWith(1);
      EXPECT_THROW(SampleValue(1, c.i), ArithmeticFault) << "take " << take;
    }
  }
}

// A channel's values without noise are kept from one sweep to the next: going from settings B
// to A and back to B must give B's values again, for every setting they depend on, signed
// zeros included.
TEST_F(Synthesis, KeptValuesFollowEverySettingTheyDependOn) {
  struct Change {
    std::string name;
    Wave before;
    Wave after;
    double Tb_before = 0.001;
    double Tb_after = 0.001;
  };
  const Wave sine{.forme = FormeSinus, .O = 0.5};
  const Wave triangle{.forme = FormeTriangle};
  const Change changes[] = {
      {"waveform", sine, triangle},
      {"frequency", sine, {.forme = FormeSinus, .f = 201, .O = 0.5}},
      {"amplitude", sine, {.forme = FormeSinus, .A = 3, .O = 0.5}},
      {"offset", sine, {.forme = FormeSinus, .O = 0.25}},
      {"phase", sine, {.forme = FormeSinus, .O = 0.5, .P = 90}},
      {"duty cycle", triangle, {.forme = FormeTriangle, .D = 30}},
      {"time base", sine, sine, 0.001, 0.002},
      {"offset's sign at zero",
       {.forme = FormeContinu, .A = 0, .O = 0},
       {.forme = FormeContinu, .A = 0, .O = -0.0}},
  };
  const auto sweep = [](const Wave& wave, double time_base) {
    Basedetemps = time_base;
    Set(1, wave);
    SeedNoiseWith(1);
    const ChannelSynthesis synthesis(1);
    std::vector<std::uint64_t> bits;
    for (int i = 0; i < kSamplesPerSweep; ++i) {
      bits.push_back(std::bit_cast<std::uint64_t>(synthesis.SampleValue(i)));
    }
    return bits;
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    const auto first = sweep(c.after, c.Tb_after);
    const auto other = sweep(c.before, c.Tb_before);
    ASSERT_NE(other, first);
    EXPECT_EQ(sweep(c.after, c.Tb_after), first);
  }
}

// Under twice or half the time base before it, a sweep takes every other value from the sweep
// before, where the two share an instant: each must hold the bits it has when taken afresh,
// along the whole ladder, for every waveform, and fault at the same sample where one faults.
TEST_F(Synthesis, ValuesSharedWithTheTimeBaseBeforeAreTheValuesTakenAfresh) {
  const Wave waves[] = {{.forme = FormeSinus, .f = 730, .A = 3, .O = 0.25, .N = 0.02, .P = 40},
                        {.forme = FormeRectangle, .f = 3.3e5, .D = 20},
                        {.forme = FormeTriangle, .f = 0.7, .D = 65, .P = -120},
                        {.forme = FormeSinus, .f = 1e306}};
  // The bits of each value up to the first that faults, and that fault's sample.
  const auto sweep = [](const Wave& wave, double time_base) {
    Basedetemps = time_base;
    Set(1, wave);
    SeedNoiseWith(1);
    const ChannelSynthesis synthesis(1);
    std::vector<std::uint64_t> bits;
    try {
      for (int i = 0; i < kSamplesPerSweep; ++i) {
        bits.push_back(std::bit_cast<std::uint64_t>(synthesis.SampleValue(i)));
      }
    } catch (const ArithmeticFault&) {
      bits.push_back(0x7FF8DEAD);
    }
    return bits;
  };
  const Wave elsewhere{.forme = FormeContinu, .O = 1};
  for (const Wave& wave : waves) {
    for (std::size_t rung = 0; rung < ValeursBasedetemps.size(); ++rung) {
      const double time_base = ValeursBasedetemps[rung];
      sweep(elsewhere, time_base);
      const auto afresh = sweep(wave, time_base);
      for (const std::size_t before : {rung - 1, rung + 1}) {
        if (before >= ValeursBasedetemps.size()) continue;
        sweep(wave, ValeursBasedetemps[before]);
        ASSERT_EQ(sweep(wave, time_base), afresh)
            << "waveform " << wave.forme << ", " << ValeursBasedetemps[before] << " s then "
            << time_base << " s";
      }
    }
  }
}

}  // namespace
}  // namespace morvane
