// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/practice_tries.h"

#include <algorithm>

namespace morvane {

// Carries a practice answer from check to score. AfterCheck returns a box's next state from a
// verdict, BoxOutcome turns that state into an outcome, JointOutcome merges several outcomes into
// one, and CountOutcomes tallies them for the score line. Nothing is kept between calls, so the
// caller must store the returned box.
AnswerTries AfterCheck(const AnswerTries& box, Verdict verdict) {
  if (box.state != BoxState::Open) return box;
  switch (verdict) {
    case Verdict::Unread:
      return {box.state, box.tries, BoxShows::Unread};
    case Verdict::Right:
      return {BoxState::Right, box.tries, BoxShows::Right};
    case Verdict::Wrong:
      break;
  }
  // Only a wrong verdict gets here: the first makes 1 and leaves the box open with the hint, the
  // second reaches kWrongTries and closes it.
  const int tries = box.tries + 1;
  if (tries >= kWrongTries) return {BoxState::Revealed, tries, BoxShows::Worked};
  return {BoxState::Open, tries, BoxShows::Hint};
}

ExerciseOutcome BoxOutcome(const AnswerTries& box) {
  switch (box.state) {
    case BoxState::Open:
      return ExerciseOutcome::Unanswered;
    case BoxState::Right:
      // Tries count wrong answers only, so an unread answer before the right one still leaves it
      // right at once.
      return box.tries > 0 ? ExerciseOutcome::RightAfterHint : ExerciseOutcome::RightAtOnce;
    case BoxState::Revealed:
      return ExerciseOutcome::Missed;
  }
  return ExerciseOutcome::Unanswered;
}

// The strictest test runs first, since the second would also accept parts that are all right at
// once. An empty list passes it and gives RightAtOnce.
ExerciseOutcome JointOutcome(std::span<const ExerciseOutcome> parts) {
  const auto all = [parts](auto test) { return std::all_of(parts.begin(), parts.end(), test); };
  if (all([](ExerciseOutcome part) { return part == ExerciseOutcome::RightAtOnce; }))
    return ExerciseOutcome::RightAtOnce;
  if (all([](ExerciseOutcome part) {
        return part == ExerciseOutcome::RightAtOnce || part == ExerciseOutcome::RightAfterHint;
      }))
    return ExerciseOutcome::RightAfterHint;
  return ExerciseOutcome::Missed;
}

OutcomeCounts CountOutcomes(std::span<const ExerciseOutcome> outcomes) {
  OutcomeCounts counts;
  for (std::size_t at = 0; at < outcomes.size(); ++at) {
    switch (outcomes[at]) {
      case ExerciseOutcome::RightAtOnce:
        ++counts.right_at_once;
        break;
      case ExerciseOutcome::RightAfterHint:
        ++counts.right_after_hint;
        break;
      case ExerciseOutcome::Missed:
        // Keeps the position rather than a count, so that the missed exercises can be listed.
        counts.missed.push_back(static_cast<int>(at));
        break;
      case ExerciseOutcome::Unanswered:
        ++counts.unanswered;
        break;
    }
  }
  return counts;
}

}  // namespace morvane
