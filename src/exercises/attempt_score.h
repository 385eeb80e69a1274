// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

// The rules of a practice series' attempt as a learning platform records it: what each exercise
// is worth, the score and whether it passes. The first answers to each exercise count; a retry
// of the missed ones is practice and changes nothing.

namespace morvane {

enum class ExerciseOutcome {
  Unanswered,
  RightAtOnce,     // every answer right at the first try
  RightAfterHint,  // every answer right, some after the hint
  Missed,          // an answer still wrong after the hint
};

enum class AttemptStatus { Incomplete, Completed, Passed, Failed };

struct AttemptScore {
  int raw;  // a percent: an exercise right at once is worth one, right after a hint half
  static constexpr int kMin = 0;
  static constexpr int kMax = 100;
  AttemptStatus status;  // Incomplete until every exercise is answered; then against mastery
};

// `mastery`: the percent that passes, none when the platform sets none (Completed then).
AttemptScore ScoreAttempt(std::span<const ExerciseOutcome> outcomes, std::optional<double> mastery);

// "a" right at once, "h" after a hint, "m" missed, "-" unanswered: the page's letters; nothing
// for any other letter.
std::optional<ExerciseOutcome> OutcomeLettered(char letter);
char OutcomeLetter(ExerciseOutcome outcome);

std::string_view StatusWord(AttemptStatus status);  // "incomplete", "passed"... as SCORM says

}  // namespace morvane
