// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "render/arithmetic.h"

// What the noise adds to a sample: (S - 20000) x N x K, from the sum S of its ten draws.

namespace morvane {

class NoiseTerms {
public:
  // Ten draws of 0..4000 sum to 0..40000.
  static constexpr int kSums = 40001;

  explicit NoiseTerms(double level) : level_(level) {}

  // The term of a sum of ten draws at this level.
  Extended Term(int sum) const {
#if MORVANE_SOFT_EXTENDED
    // Two products in software cost more than keeping their result: a sweep takes 4008 sums,
    // and the redraws after it mostly the same ones while the level stays.
    const auto index = static_cast<std::size_t>(sum);
    if (!known_[index]) {
      terms_[index] = Computed(sum);
      known_[index] = 1;
    }
    return terms_[index];
#else
    return Computed(sum);
#endif
  }

private:
  // Ten uniform draws of 0..4000 sum to 20000 on average with an RMS of 3651.48.
  static constexpr int kMean = 20000;
  static constexpr Extended kScale = Extended{1} / 3651.48;

  Extended Computed(int sum) const { return static_cast<Extended>(sum - kMean) * level_ * kScale; }

  double level_;
#if MORVANE_SOFT_EXTENDED
  mutable std::vector<Extended> terms_ = std::vector<Extended>(kSums);
  mutable std::vector<std::uint8_t> known_ = std::vector<std::uint8_t>(kSums);
#endif
};

}  // namespace morvane
