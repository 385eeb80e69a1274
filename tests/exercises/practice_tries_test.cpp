// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/practice_tries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

std::vector<ExerciseOutcome> Outcomes(const std::string& letters) {
  std::vector<ExerciseOutcome> outcomes;
  for (const char letter : letters) outcomes.push_back(*OutcomeLettered(letter));
  return outcomes;
}

// A box through a student's answers, one verdict a letter: r right, w wrong, u unread.
AnswerTries Answered(const std::string& verdicts) {
  AnswerTries box;
  for (const char verdict : verdicts)
    box = AfterCheck(box, verdict == 'r'   ? Verdict::Right
                          : verdict == 'w' ? Verdict::Wrong
                                           : Verdict::Unread);
  return box;
}

TEST(PracticeTries, AnswersLeadToStatesAndOutcomes) {
  using S = BoxState;
  using B = BoxShows;
  const struct {
    const char* verdicts;
    AnswerTries box;
    char outcome;
  } kCases[] = {
      {"", {S::Open, 0, B::Nothing}, '-'},
      {"r", {S::Right, 0, B::Right}, 'a'},
      {"w", {S::Open, 1, B::Hint}, '-'},
      {"wr", {S::Right, 1, B::Right}, 'h'},
      {"ww", {S::Revealed, 2, B::Worked}, 'm'},
      // An answer that cannot be read takes no try, and says so until the next check.
      {"u", {S::Open, 0, B::Unread}, '-'},
      {"ur", {S::Right, 0, B::Right}, 'a'},
      {"wu", {S::Open, 1, B::Unread}, '-'},
      {"wuuw", {S::Revealed, 2, B::Worked}, 'm'},
      // A finished box takes no more answers.
      {"rw", {S::Right, 0, B::Right}, 'a'},
      {"wrw", {S::Right, 1, B::Right}, 'h'},
      {"wwr", {S::Revealed, 2, B::Worked}, 'm'},
      {"wwu", {S::Revealed, 2, B::Worked}, 'm'},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.verdicts);
    const AnswerTries box = Answered(c.verdicts);
    EXPECT_EQ(box, c.box);
    EXPECT_EQ(OutcomeLetter(BoxOutcome(box)), c.outcome);
  }
}

// An exercise's boxes, and a round's exercises, as the student moves on: a box still open counts
// as missed there.
TEST(PracticeTries, JointOutcomes) {
  const struct {
    const char* parts;
    char joint;
  } kCases[] = {
      {"a", 'a'},  {"aa", 'a'}, {"ah", 'h'}, {"hh", 'h'}, {"am", 'm'},
      {"hm", 'm'}, {"a-", 'm'}, {"-", 'm'},  {"mh", 'm'},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.parts);
    EXPECT_EQ(OutcomeLetter(JointOutcome(Outcomes(c.parts))), c.joint);
  }
}

TEST(PracticeTries, CountsForTheScoreLine) {
  const struct {
    const char* outcomes;
    int at_once, after_hint, unanswered;
    std::vector<int> missed;
  } kCases[] = {
      {"", 0, 0, 0, {}},
      {"aaa", 3, 0, 0, {}},
      {"ahmha", 2, 2, 0, {2}},
      {"mm-a", 1, 0, 1, {0, 1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.outcomes);
    const OutcomeCounts counts = CountOutcomes(Outcomes(c.outcomes));
    EXPECT_EQ(counts.right_at_once, c.at_once);
    EXPECT_EQ(counts.right_after_hint, c.after_hint);
    EXPECT_EQ(counts.unanswered, c.unanswered);
    EXPECT_EQ(counts.missed, c.missed);
  }
  for (const char letter : std::string("-ahm"))
    EXPECT_EQ(OutcomeLetter(*OutcomeLettered(letter)), letter);
}

}  // namespace
}  // namespace morvane
