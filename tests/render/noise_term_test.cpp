// SPDX-License-Identifier: GPL-3.0-or-later
// The noise term in doubles against its extended steps taken one by one (on the x87 in the
// native build); built for every target, WebAssembly included.

#include "render/noise_term.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "render/arithmetic.h"
#include "render/stored_outcome.h"

namespace morvane {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr int kMaxDeviation = 20000;

// ((d x N) x (1 / 3651.48)) + w, each step at extended precision, then stored.
Extended Noise(int deviation, double level) {
  return static_cast<Extended>(deviation) * level * (Extended{1} / 3651.48);
}

// Clean values for one level and deviation: zeros, extremes, values from far below the noise
// to far above it, and values that put the exact sum on a midpoint between two doubles or
// within a few of its last places, where storing after the extended sum rounds twice.
std::vector<double> CleanValues(int deviation, double level, std::mt19937_64& random) {
  std::vector<double> values = {0.0, -0.0, 5e-324, -kMax, kMax, 1.0};
  const Extended noise = Noise(deviation, level);
  const double nearest = RoundToDouble(noise);
  for (int k = -70; k <= 70; k += 7) {
    const double sign = random() % 2 ? 1.0 : -1.0;
    values.push_back(sign * std::ldexp(static_cast<double>(random() % 1000 + 1) / 1000, k) *
                     (nearest == 0 ? 1.0 : std::fabs(nearest)));
  }
  if (std::isfinite(nearest) && nearest != 0) {
    const double gap = std::nextafter(nearest, kMax) - nearest;
    for (const double towards : {0.5, -0.5, 1.5}) {
      double below = RoundToDouble(Extended{nearest} + towards * gap - noise);
      double above = below;
      for (int step = 0; step < 3; ++step) {
        values.push_back(below);
        values.push_back(above);
        below = std::nextafter(below, -kMax);
        above = std::nextafter(above, kMax);
      }
    }
    values.push_back(-nearest);
    values.push_back(std::nextafter(-nearest, 0.0));
  }
  return values;
}

std::vector<double> Levels(std::mt19937_64& random) {
  std::vector<double> levels = {0.0,  -0.0, 5e-324, 0x1p-801, 0x1p-800, 0x1p800, 0x1p801,
                                kMax, 1e-3, 0.05,   0.5,      2,        10,      -1.5};
  for (int n = 0; n < 60; ++n) {
    levels.push_back(std::ldexp(static_cast<double>(random() >> 11) * 0x1p-53 + 0.5,
                                static_cast<int>(random() % 1700) - 850));
  }
  return levels;
}

// The term gives the steps' own value, or faults where they do, and so does the quick route
// wherever it decides (the native build takes the x87's steps, and checks the route apart).
TEST(NoiseTerm, EqualsTheExtendedStepsOneByOne) {
  std::mt19937_64 random(31);
  int mismatches = 0;
  for (const double level : Levels(random)) {
    const NoiseTerm term(level);
    std::vector<int> deviations = {0, 1, -1, kMaxDeviation, -kMaxDeviation};
    for (int n = 0; n < 40; ++n) {
      deviations.push_back(static_cast<int>(random() % (2 * kMaxDeviation + 1)) - kMaxDeviation);
    }
    for (const int deviation : deviations) {
      for (const double clean : CleanValues(deviation, level, random)) {
        const StoredOutcome by_steps =
            OutcomeOf([&] { return Store(Noise(deviation, level) + clean); });
        const StoredOutcome by_term = OutcomeOf([&] { return term.Plus(deviation, clean); });
        StoredOutcome by_quick_route = by_steps;
        if (const double value = term.QuickPlus(deviation, clean); !std::isnan(value))
          by_quick_route = {false, value};
        for (const StoredOutcome& outcome : {by_term, by_quick_route}) {
          if (outcome == by_steps) continue;
          if (++mismatches <= 10) {
            ADD_FAILURE() << std::hexfloat << "level " << level << ", deviation " << deviation
                          << ", clean " << clean << ": " << outcome.value << " against "
                          << by_steps.value;
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The quick route is the usual one: noise of a few hundredths to a few volts on signals of
// a few volts, as the redraw takes them, leave no more than a few samples in a hundred to the
// extended steps.
TEST(NoiseTerm, TheQuickRouteDecidesNearlyEverySample) {
  std::mt19937_64 random(37);
  std::normal_distribution<double> signal(0, 3);
  int quick = 0;
  int total = 0;
  for (const double level : {0.02, 0.1, 0.5, 2.0}) {
    const NoiseTerm term(level);
    for (int n = 0; n < 20000; ++n) {
      const int deviation = static_cast<int>(random() % (2 * kMaxDeviation + 1)) - kMaxDeviation;
      quick += std::isnan(term.QuickPlus(deviation, signal(random))) ? 0 : 1;
      ++total;
    }
  }
  EXPECT_GT(quick, total * 97 / 100);
}

}  // namespace
}  // namespace morvane
