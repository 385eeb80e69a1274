// SPDX-License-Identifier: GPL-3.0-or-later
// The noise terms, kept where the extended type is in software, against the product they
// keep; built for every target, WebAssembly included.

#include "render/noise_terms.h"

#include <gtest/gtest.h>

#include <limits>

#include "render/arithmetic.h"

namespace morvane {
namespace {

// Every sum at levels of every kind, each taken twice: once computed, once kept.
TEST(NoiseTerms, EverySumsTermIsItsProductEachTimeItIsTaken) {
  const Extended scale = Extended{1} / 3651.48;
  for (const double level :
       {0.02, 0.0, -0.0, 1.0 / 3, 5e-324, std::numeric_limits<double>::max()}) {
    const NoiseTerms terms(level);
    int mismatches = 0;
    for (int take = 0; take < 2; ++take) {
      for (int sum = 0; sum < NoiseTerms::kSums; ++sum) {
        const Extended expected = static_cast<Extended>(sum - 20000) * level * scale;
        const Extended term = terms.Term(sum);
        // Reciprocals tell the zeros' signs apart.
        if (term == expected && Extended{1} / term == Extended{1} / expected) {
          continue;
        }
        if (++mismatches <= 5) ADD_FAILURE() << "level " << level << ", sum " << sum;
      }
    }
    EXPECT_EQ(mismatches, 0) << "level " << level;
  }
}

}  // namespace
}  // namespace morvane
