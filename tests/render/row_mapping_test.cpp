// SPDX-License-Identifier: GPL-3.0-or-later
// Row values against their formula taken step by step; built for every target, WebAssembly
// included, as the scale divides once by 8 Gain / 256 where the formula scales and divides.

#include "render/row_mapping.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "render/arithmetic.h"
#include "render/stored_outcome.h"

namespace morvane {
namespace {

// ((4 Gain - position) - v) x 256 / (8 Gain), each step rounded as the formula writes it.
double FormulaRowValue(double gain, double position, double v) {
  const Extended top = 4 * Extended{gain} - position;
  return Store((top - v) * 256 / (8 * Extended{gain}));
}

// The scale's row value and, wherever it decides, the quick route's, against the formula (the
// native build takes the x87's steps, and checks the route apart); counts the mismatches.
void ExpectTheFormulasRowValue(const RowScale& scale, double gain, double position, double v,
                               int& mismatches) {
  const StoredOutcome by_formula = OutcomeOf([&] { return FormulaRowValue(gain, position, v); });
  const StoredOutcome by_scale = OutcomeOf([&] { return scale.RowValue(v); });
  StoredOutcome by_quick_route = by_formula;
  if (const double value = scale.QuickRowValue(v); !std::isnan(value))
    by_quick_route = {false, value};
  for (const StoredOutcome& outcome : {by_scale, by_quick_route}) {
    if (outcome == by_formula) continue;
    if (++mismatches <= 10) {
      ADD_FAILURE() << std::hexfloat << "gain " << gain << ", position " << position << ", v " << v
                    << ": " << outcome.value << " against " << by_formula.value;
    }
  }
}

// Every rung, positions of a few divisions and extreme ones, voltages on the scale and off it,
// down to the subnormals; a value that faults must fault both ways.
TEST(RowScale, RowValuesEqualTheFormulasStepByStep) {
  FillGainValues();
  constexpr double kMax = std::numeric_limits<double>::max();
  std::mt19937_64 random(29);
  std::vector<double> gains(ValeursGain.begin(), ValeursGain.end());
  gains.insert(gains.end(), {0.0, 5e-324, kMax, 0.3});
  int mismatches = 0;
  for (const double gain : gains) {
    for (const double position : {0.0, -0.0, 1.5, -7.25, 1e300, -kMax}) {
      Gain[1] = gain;
      DecalageVertical[1] = position;
      const RowScale scale(1);
      std::vector<double> voltages = {0.0, -0.0, 5e-324, -5e-324, gain, -gain, kMax, -kMax};
      for (int n = 0; n < 300; ++n) {
        const double spread = std::ldexp(1.0, static_cast<int>(random() % 80) - 40);
        voltages.push_back((static_cast<double>(random() % 2000001) / 1e6 - 1) * spread);
      }
      for (const double v : voltages)
        ExpectTheFormulasRowValue(scale, gain, position, v, mismatches);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Voltages a little off the middle of the scale, where the row value's extended quotient can
// fall on a midpoint between two doubles or within a few of its last places, and storing it
// rounds twice: the doubles' route must leave these to the extended steps.
TEST(RowScale, RowValuesNearMidpointsEqualTheFormula) {
  FillGainValues();
  constexpr double kMax = std::numeric_limits<double>::max();
  std::mt19937_64 random(41);
  int mismatches = 0;
  for (const double gain : ValeursGain) {
    for (const double position : {0.0, 0.75 * gain, -2.5 * gain}) {
      Gain[1] = gain;
      DecalageVertical[1] = position;
      const RowScale scale(1);
      for (int n = 0; n < 400; ++n) {
        const double v0 = gain * std::ldexp(static_cast<double>(random() % 1000) / 1000,
                                            -static_cast<int>(random() % 40));
        const double row = FormulaRowValue(gain, position, v0);
        const double gap = std::nextafter(row, kMax) - row;
        // The voltage whose row value is the midpoint above, and its neighbours.
        const Extended top = 4 * Extended{gain} - position;
        double v = RoundToDouble(top - (Extended{row} + gap / 2) * (8 * Extended{gain}) / 256);
        for (int step = 0; step < 4; ++step, v = std::nextafter(v, kMax)) {
          ExpectTheFormulasRowValue(scale, gain, position, v, mismatches);
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The doubles' route is the usual one: traces on the scale's rungs leave no more than a few
// samples in a hundred to the extended steps.
TEST(RowScale, TheQuickRouteDecidesNearlyEverySample) {
  FillGainValues();
  std::mt19937_64 random(43);
  int quick = 0;
  int total = 0;
  for (const double gain : ValeursGain) {
    Gain[1] = gain;
    DecalageVertical[1] = gain / 2;
    const RowScale scale(1);
    for (int n = 0; n < 2000; ++n) {
      const double v = gain * (static_cast<double>(random() % 2000001) / 1e5 - 10);
      quick += std::isnan(scale.QuickRowValue(v)) ? 0 : 1;
      ++total;
    }
  }
  EXPECT_GT(quick, total * 97 / 100);
}

}  // namespace
}  // namespace morvane
