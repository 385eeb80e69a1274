// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/noise_term.h"

namespace morvane {

namespace {

// The noise levels whose products with the scale and the deviations stay far from both ends
// of the doubles.
bool QuickLevel(double level) {
  const double magnitude = std::fabs(level);
  return level == 0 || (magnitude >= 0x1p-800 && magnitude <= 0x1p800);
}

}  // namespace

NoiseTerm::NoiseTerm(double level) : level_(level), quick_(QuickLevel(level)) {
  // K = k_high + k_low exactly: K has 64 significant bits. N k_high is exact as a product and
  // its error; N k_low and the sum of the small parts round by 2^-105 of N K at most.
  const auto [k_high, k_low] = PartsOf(kScale);
  const auto [product, error] = TwoProduct(level, k_high, Split(k_high));
  const auto [high, low] = FastTwoSum(product, error + level * k_low);
  scale_halves_ = Split(high);
  scale_low_ = low;
}

// Out of line: the quick route's rare fallback stays out of the sample's loop.
[[gnu::noinline]] double NoiseTerm::OutOfLinePlus(int deviation, double clean) const {
  return ExactPlus(deviation, clean);
}

}  // namespace morvane
