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

namespace morvane {
namespace {

// ((4 Gain - position) - v) x 256 / (8 Gain), each step rounded as the formula writes it.
double FormulaRowValue(double gain, double position, double v) {
  const Extended top = 4 * Extended{gain} - position;
  return Store((top - v) * 256 / (8 * Extended{gain}));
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
      for (const double v : voltages) {
        double by_scale = 0;
        double by_formula = 0;
        const bool scale_faults = [&] {
          try {
            by_scale = scale.RowValue(v);
            return false;
          } catch (const ArithmeticFault&) {
            return true;
          }
        }();
        const bool formula_faults = [&] {
          try {
            by_formula = FormulaRowValue(gain, position, v);
            return false;
          } catch (const ArithmeticFault&) {
            return true;
          }
        }();
        if (scale_faults == formula_faults &&
            std::bit_cast<std::uint64_t>(by_scale) == std::bit_cast<std::uint64_t>(by_formula)) {
          continue;
        }
        if (++mismatches <= 10) {
          ADD_FAILURE() << "gain " << gain << ", position " << position << ", v " << v << ": "
                        << by_scale << " against " << by_formula;
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace morvane
