// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/practice/practice_tries_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "exercises/practice_tries.h"

namespace morvane {

namespace {

// Replays one check on a stored answer box and sums up a row of outcomes, both as JSON. BoxJson
// turns the stored words into an AnswerTries by these tables, lets AfterCheck apply the verdict,
// and turns the result back into words; OutcomesJson goes from letters to counts. No state is kept
// between calls, and words or letters that are not recognised fall back to a default instead of
// failing.
constexpr std::array<std::pair<std::string_view, BoxState>, 3> kStateWords = {{
    {"open", BoxState::Open},
    {"right", BoxState::Right},
    {"revealed", BoxState::Revealed},
}};

// BoxShows::Nothing has no word here: BoxJson reads unknown text as Nothing and writes it back as
// null.
constexpr std::array<std::pair<std::string_view, BoxShows>, 4> kShownWords = {{
    {"right", BoxShows::Right},
    {"unread", BoxShows::Unread},
    {"hint", BoxShows::Hint},
    {"worked", BoxShows::Worked},
}};

constexpr std::array<std::pair<std::string_view, Verdict>, 3> kVerdictWords = {{
    {"right", Verdict::Right},
    {"wrong", Verdict::Wrong},
    {"unread", Verdict::Unread},
}};

template <class Value, std::size_t N>
std::optional<Value> Named(const std::array<std::pair<std::string_view, Value>, N>& words,
                           std::string_view word) {
  for (const auto& [name, value] : words) {
    if (name == word) return value;
  }
  return std::nullopt;
}

template <class Value, std::size_t N>
std::string_view WordOf(const std::array<std::pair<std::string_view, Value>, N>& words,
                        Value value) {
  for (const auto& [name, named] : words) {
    if (named == value) return name;
  }
  return {};
}

int StoredTries(double tries) {
  // Written as a negation so that NaN also gives 0. The floor and the cap come before the cast,
  // which is undefined for a double too large for int: 1.9 gives 1 and 1e300 gives kWrongTries.
  if (!(tries > 0)) return 0;
  return static_cast<int>(std::min(std::floor(tries), static_cast<double>(kWrongTries)));
}

std::string Letter(ExerciseOutcome outcome) { return std::string(1, OutcomeLetter(outcome)); }

}  // namespace

std::string BoxJson(std::string_view state, double tries, std::string_view shown,
                    std::string_view verdict) {
  AnswerTries box{Named(kStateWords, state).value_or(BoxState::Open), StoredTries(tries),
                  Named(kShownWords, shown).value_or(BoxShows::Nothing)};
  // An empty or unknown verdict leaves the box as stored; the outcome below is taken after the
  // check.
  if (const std::optional<Verdict> checked = Named(kVerdictWords, verdict))
    box = AfterCheck(box, *checked);
  const std::string_view shown_word = WordOf(kShownWords, box.shown);
  return "{\"state\":\"" + std::string(WordOf(kStateWords, box.state)) +
         "\",\"tries\":" + std::to_string(box.tries) + ",\"shown\":" +
         (shown_word.empty() ? std::string("null") : "\"" + std::string(shown_word) + "\"") +
         ",\"outcome\":\"" + Letter(BoxOutcome(box)) + "\"}";
}

std::string OutcomesJson(std::string_view letters) {
  std::vector<ExerciseOutcome> outcomes;
  outcomes.reserve(letters.size());
  // An unknown letter keeps its place as Unanswered, so later positions do not shift: "a?m" still
  // reports 2 as missed.
  for (const char letter : letters)
    outcomes.push_back(OutcomeLettered(letter).value_or(ExerciseOutcome::Unanswered));
  const OutcomeCounts counts = CountOutcomes(outcomes);
  std::string missed;
  for (const int at : counts.missed) missed += (missed.empty() ? "" : ",") + std::to_string(at);
  return "{\"outcome\":\"" + Letter(JointOutcome(outcomes)) +
         "\",\"rightAtOnce\":" + std::to_string(counts.right_at_once) +
         ",\"rightAfterHint\":" + std::to_string(counts.right_after_hint) +
         ",\"right\":" + std::to_string(counts.right_at_once + counts.right_after_hint) +
         ",\"unanswered\":" + std::to_string(counts.unanswered) + ",\"missed\":[" + missed + "]}";
}

}  // namespace morvane
