// SPDX-License-Identifier: GPL-3.0-or-later
// m x + c in doubles against its extended steps taken one by one (on the x87 in the native
// build); built for every target, WebAssembly included.

#include "render/multiply_add.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "render/arithmetic.h"
#include "render/stored_outcome.h"

namespace morvane {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

double RandomDouble(std::mt19937_64& random, int lowest_exponent, int highest_exponent) {
  const double sign = random() % 2 ? 1.0 : -1.0;
  return sign * std::ldexp(static_cast<double>(random() >> 11) * 0x1p-53 + 0.5,
                           lowest_exponent + static_cast<int>(random() % static_cast<std::uint64_t>(
                                                                             highest_exponent -
                                                                             lowest_exponent)));
}

// The pairs a trace uses, angles (2 pi f, the phase angle) and swings (A / 2, the offset),
// and extreme ones: zeros, the ends of the range where the quick route stands aside.
std::vector<std::pair<Extended, Extended>> Pairs(std::mt19937_64& random) {
  const Extended two_pi = Extended{2 * std::numbers::pi};
  const Extended per_degree = Extended{std::numbers::pi} * (Extended{1} / 180);
  std::vector<std::pair<Extended, Extended>> pairs = {
      {two_pi * 200, 30 * per_degree}, {two_pi * 1e6, 0},    {Extended{2}, Extended{0.0}},
      {Extended{2}, Extended{-0.0}},   {Extended{0.5}, 1.5}, {Extended{kMax}, 1},
      {Extended{5e-324}, 0},           {Extended{0.0}, 3},   {Extended{0x1p899}, 0x1p-899}};
  // Swings of a few volts on short offsets: their steps are often exact, on a midpoint or
  // near one.
  for (const double half_swing : {0.5, 1.5, 2.5, 1.25, 0.75, 1 + 0x1p-11, 1 + 0x1p-12 + 0x1p-13}) {
    for (const double offset : {0.0, 0.25, 0.1, -0.3, 3.0}) pairs.emplace_back(half_swing, offset);
  }
  for (int n = 0; n < 40; ++n) {
    pairs.emplace_back(two_pi * RandomDouble(random, -20, 40),
                       RandomDouble(random, -10, 10) * per_degree);
    pairs.emplace_back(Extended{RandomDouble(random, -10, 10)} * 0.5,
                       RandomDouble(random, -30, 10));
  }
  return pairs;
}

// x from far below the sum's terms to far above them, zeros and extremes, and each x whose
// exact m x + c lies nearest to a midpoint between two doubles, and its neighbours.
std::vector<double> Xs(Extended m, Extended c, std::mt19937_64& random) {
  std::vector<double> xs = {0.0, -0.0, 5e-324, 1.0, -kMax, kMax};
  for (int n = 0; n < 60; ++n) xs.push_back(RandomDouble(random, -60, 60));
  for (int n = 0; n < 200; ++n) xs.push_back(std::sin(RandomDouble(random, -5, 5)));
  if (m != 0) {
    for (int n = 0; n < 20; ++n) {
      const double near = RoundToDouble(m * RandomDouble(random, -30, 10) + c);
      if (!std::isfinite(near) || near == 0) continue;
      const Extended midpoint = Extended{near} + (std::nextafter(near, kMax) - near) / 2;
      double x = RoundToDouble((midpoint - c) / m);
      for (int step = 0; step < 4; ++step, x = std::nextafter(x, kMax)) xs.push_back(x);
    }
  }
  return xs;
}

TEST(MultiplyAdd, EqualsTheExtendedStepsOneByOne) {
  std::mt19937_64 random(47);
  int mismatches = 0;
  for (const auto& pair : Pairs(random)) {
    const Extended m = pair.first;
    const Extended c = pair.second;
    const MultiplyAdd step(m, c);
    for (const double x : Xs(m, c, random)) {
      const StoredOutcome by_steps = OutcomeOf([&] { return Store(m * x + c); });
      const StoredOutcome by_step = OutcomeOf([&] { return step.Of(x); });
      StoredOutcome by_quick_route = by_steps;
      if (const double value = step.QuickOf(x); !std::isnan(value)) by_quick_route = {false, value};
      for (const StoredOutcome& outcome : {by_step, by_quick_route}) {
        if (outcome == by_steps) continue;
        if (++mismatches <= 10) {
          ADD_FAILURE() << std::hexfloat << "m " << RoundToDouble(m) << ", c " << RoundToDouble(c)
                        << ", x " << x << ": " << outcome.value << " against " << by_steps.value;
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// A sine's angles over a sweep, and its swings: the quick route decides nearly all of them.
TEST(MultiplyAdd, TheQuickRouteDecidesNearlyEveryAngleAndSwing) {
  const Extended two_pi = Extended{2 * std::numbers::pi};
  const MultiplyAdd angle(two_pi * 440, Extended{std::numbers::pi} * (Extended{1} / 180) * 45);
  const MultiplyAdd swing(Extended{3.0} * 0.5, 0.25);
  int quick = 0;
  for (int i = 1; i <= 4000; ++i) {
    quick += std::isnan(angle.QuickOf(i * 2.5e-6)) ? 0 : 1;
    quick += std::isnan(swing.QuickOf(std::sin(i * 0.01))) ? 0 : 1;
  }
  EXPECT_GT(quick, 8000 * 97 / 100);
}

}  // namespace
}  // namespace morvane
