// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/practice_series.h"

#include <gtest/gtest.h>

#include "exercises/answers.h"
#include "exercises/variant_draw.h"

namespace morvane {
namespace {

// A teacher prints the key of the series given online with morvane-worksheet --variants N and
// the same seed: exercise i is variant i's exercise of the kinds taken in turn.
TEST(PracticeSeries, TakesVariantIsExerciseOfTheKindsInTurn) {
  const std::vector<ExerciseKind> kinds = {ExerciseKind::PhaseShift, ExerciseKind::Period,
                                           ExerciseKind::Noise};
  const std::vector<Exercise> series = PracticeSeries(kinds, 7, 42);
  const std::vector<std::vector<Exercise>> variants = DrawVariants(kinds, 7, 42);
  ASSERT_EQ(series.size(), 7u);
  for (std::size_t i = 0; i < series.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(series[i].kind, kinds[i % kinds.size()]);
    EXPECT_EQ(Answers(series[i]), Answers(variants[i][i % kinds.size()]));
    EXPECT_EQ(series[i].traces.size(), variants[i][i % kinds.size()].traces.size());
  }
}

TEST(PracticeSeries, RefusesMoreThanAKindHas) {
  EXPECT_THROW(PracticeSeries({ExerciseKind::Period}, 100000, 1), TooFewReadable);
}

}  // namespace
}  // namespace morvane
