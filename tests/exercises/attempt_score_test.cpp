// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/attempt_score.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace morvane {
namespace {

std::vector<ExerciseOutcome> Outcomes(const std::string& letters) {
  std::vector<ExerciseOutcome> outcomes;
  for (const char letter : letters) outcomes.push_back(*OutcomeLettered(letter));
  return outcomes;
}

// An exercise right at once is worth one, after a hint a half, missed nothing; the percent is
// rounded halves up; the status waits for the last exercise, then the mastery score decides.
TEST(AttemptScore, ScoresAndStatuses) {
  const struct {
    const char* outcomes;
    std::optional<double> mastery;
    int raw;
    AttemptStatus status;
  } kCases[] = {
      {"aaaa", 80, 100, AttemptStatus::Passed},
      {"mmmm", 80, 0, AttemptStatus::Failed},
      {"mmmm", 0, 0, AttemptStatus::Passed},      // a mastery score of 0 passes any attempt
      {"aahm", 62.5, 63, AttemptStatus::Passed},  // 62.5 % rounds up to 63
      {"aahm", 63.5, 63, AttemptStatus::Failed},
      {"aaam", 75, 75, AttemptStatus::Passed},  // the mastery score itself passes
      {"ahm", std::nullopt, 50, AttemptStatus::Completed},
      {"hhhhhhh", 50, 50, AttemptStatus::Passed},  // 50 % exactly, from sevenths of halves
      {"a-a", 10, 67, AttemptStatus::Incomplete},  // an exercise unanswered counts nothing yet
      {"---", std::nullopt, 0, AttemptStatus::Incomplete},
      {"", 50, 0, AttemptStatus::Incomplete},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.outcomes);
    const AttemptScore score = ScoreAttempt(Outcomes(c.outcomes), c.mastery);
    EXPECT_EQ(score.raw, c.raw);
    EXPECT_EQ(score.status, c.status);
    EXPECT_GE(score.raw, AttemptScore::kMin);
    EXPECT_LE(score.raw, AttemptScore::kMax);
  }
  EXPECT_EQ(OutcomeLettered('x'), std::nullopt);
}

}  // namespace
}  // namespace morvane
