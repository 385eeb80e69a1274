// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/attempt_score.h"

#include <algorithm>

#include "exercises/score_weights.h"

namespace morvane {

// Scores an attempt from its outcomes and converts outcomes and statuses to their written forms.
// ScoreAttempt adds up the weights, rounds them to a percent of the full score, then picks the
// status; unanswered exercises earn nothing but still count in the total. OutcomeLettered and
// OutcomeLetter are inverses and must change together.
AttemptScore ScoreAttempt(std::span<const ExerciseOutcome> outcomes,
                          std::optional<double> mastery) {
  if (outcomes.empty()) return {0, AttemptStatus::Incomplete};
  // In half points, rounded to the nearest percent, halves up.
  long halves = 0;
  for (const ExerciseOutcome outcome : outcomes) {
    if (outcome == ExerciseOutcome::RightAtOnce) halves += kRightAtOnceHalves;
    if (outcome == ExerciseOutcome::RightAfterHint) halves += kRightAfterHintHalves;
  }
  const long total = kRightAtOnceHalves * static_cast<long>(outcomes.size());
  // Adding total before dividing by twice the total rounds to nearest: one right at once out of
  // eight is 2 halves of 16, so (400 + 16) / 32 gives 13 for 12.5. The early return for no
  // outcomes keeps the divisor above zero.
  const int raw = static_cast<int>((AttemptScore::kMax * halves * 2 + total) / (2 * total));
  const bool finished = std::none_of(outcomes.begin(), outcomes.end(), [](ExerciseOutcome outcome) {
    return outcome == ExerciseOutcome::Unanswered;
  });
  if (!finished) return {raw, AttemptStatus::Incomplete};
  if (!mastery) return {raw, AttemptStatus::Completed};
  // The rounded score is compared: two right out of three give 67, which passes a mastery of 67.
  return {raw, raw >= *mastery ? AttemptStatus::Passed : AttemptStatus::Failed};
}

std::optional<ExerciseOutcome> OutcomeLettered(char letter) {
  switch (letter) {
    case '-':
      return ExerciseOutcome::Unanswered;
    case 'a':
      return ExerciseOutcome::RightAtOnce;
    case 'h':
      return ExerciseOutcome::RightAfterHint;
    case 'm':
      return ExerciseOutcome::Missed;
    default:
      return std::nullopt;
  }
}

char OutcomeLetter(ExerciseOutcome outcome) {
  switch (outcome) {
    case ExerciseOutcome::Unanswered:
      return '-';
    case ExerciseOutcome::RightAtOnce:
      return 'a';
    case ExerciseOutcome::RightAfterHint:
      return 'h';
    case ExerciseOutcome::Missed:
      return 'm';
  }
  return '-';
}

std::string_view StatusWord(AttemptStatus status) {
  switch (status) {
    case AttemptStatus::Incomplete:
      return "incomplete";
    case AttemptStatus::Completed:
      return "completed";
    case AttemptStatus::Passed:
      return "passed";
    case AttemptStatus::Failed:
      return "failed";
  }
  return "incomplete";
}

}  // namespace morvane
