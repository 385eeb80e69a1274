// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "exercises/attempt_score.h"
#include "exercises/reading_check.h"

// The rules of a practice series' answers, the same on every page that offers one: a box takes
// answers until one is right or a second one is wrong; the first wrong answer earns the hint,
// the second the worked answer. An answer that cannot be read takes no try. An exercise's
// outcome is its boxes' taken together, and a round's score line counts its exercises'.

namespace morvane {

enum class BoxState { Open, Right, Revealed };  // revealed: its worked answer is shown

// What the box's status line says of its last check.
enum class BoxShows { Nothing, Right, Unread, Hint, Worked };

struct AnswerTries {
  BoxState state = BoxState::Open;
  int tries = 0;  // wrong answers so far
  BoxShows shown = BoxShows::Nothing;

  bool operator==(const AnswerTries&) const = default;
};

// The wrong answers after which a box shows its worked answer and takes no more.
inline constexpr int kWrongTries = 2;

// The box after the check of an answer; a box that is no longer open stays as it is.
AnswerTries AfterCheck(const AnswerTries& box, Verdict verdict);

// The box's part in its exercise: right at once or after the hint, missed once its worked answer
// is shown, unanswered while it is open.
ExerciseOutcome BoxOutcome(const AnswerTries& box);

// Outcomes taken together as the student moves on (a box's, an exercise's): right at once where
// each is, right after a hint where each is right, missed otherwise (one still open too).
ExerciseOutcome JointOutcome(std::span<const ExerciseOutcome> parts);

struct OutcomeCounts {
  int right_at_once = 0;
  int right_after_hint = 0;
  int unanswered = 0;
  std::vector<int> missed;  // their positions, from 0
};

// What the score line and the list of missed exercises count.
OutcomeCounts CountOutcomes(std::span<const ExerciseOutcome> outcomes);

}  // namespace morvane
