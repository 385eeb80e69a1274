// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/reading_check.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "exercises/answers.h"
#include "model/ladders.h"

namespace morvane {
namespace {

int TimeBaseRung(std::string_view label) {
  FillBasedetempsLabels();
  int index = 0;
  while (LibellesBasedetemps[static_cast<std::size_t>(index)] != label) ++index;
  return index;
}

int GainRung(std::string_view label) {
  FillGainLabels();
  int index = 0;
  while (LibellesGain[static_cast<std::size_t>(index)] != label) ++index;
  return index;
}

// A sine of period 4 div at 1 ms/div: T = 4 ms to within a fifth of a division, 0.2 ms;
// f = 250 Hz, within 13.2 Hz (1/3.8 ms is 263.16 Hz).
Exercise PeriodExercise() {
  return {ExerciseKind::Period, TimeBaseRung("1 ms"), 8, {{0, GainRung("1 V"), 8}}};
}

// Channel 2 half a division behind channel 1, at 1 ms/div.
Exercise LaggingExercise() {
  return {ExerciseKind::PhaseShift,
          TimeBaseRung("1 ms"),
          8,
          {{0, GainRung("1 V"), 8}, {0, GainRung("1 V"), 6, 0, -1}}};
}

struct Typed {
  const char* text;
  std::size_t answer;  // 0: T in ms, 1: f in Hz
  Verdict verdict;
};

TEST(ReadingCheck, ReadsWhatAStudentTypes) {
  const Typed cases[] = {
      {"4", 0, Verdict::Right},        {"4,2", 0, Verdict::Right},
      {"4.2", 0, Verdict::Right},      {"3,8", 0, Verdict::Right},
      {" 4 ", 0, Verdict::Right},      {"4\u00A0ms", 0, Verdict::Right},
      {"4,3", 0, Verdict::Wrong},      {"3.7", 0, Verdict::Wrong},
      {"4 ms", 0, Verdict::Right},     {"4ms", 0, Verdict::Right},
      {"4 m", 0, Verdict::Right},      {"0,004 s", 0, Verdict::Right},
      {"0.004s", 0, Verdict::Right},   {"4000 \u00B5s", 0, Verdict::Right},
      {"4000us", 0, Verdict::Right},   {"4 s", 0, Verdict::Wrong},
      {"4e-3 s", 0, Verdict::Right},   {"-4", 0, Verdict::Wrong},
      {"250", 1, Verdict::Right},      {"0,25 kHz", 1, Verdict::Right},
      {"263", 1, Verdict::Right},      {"264", 1, Verdict::Wrong},
      {"236.8 Hz", 1, Verdict::Right}, {"236.7", 1, Verdict::Wrong},
      {"", 0, Verdict::Unread},        {"   ", 0, Verdict::Unread},
      {"abc", 0, Verdict::Unread},     {"4 V", 0, Verdict::Unread},
      {"4,0,0", 0, Verdict::Unread},   {"4,5.2", 0, Verdict::Unread},
      {"1e999", 0, Verdict::Unread},   {"ms", 0, Verdict::Unread},
      {"4 ms ms", 0, Verdict::Unread}, {"250 s", 1, Verdict::Unread},
  };
  const Exercise exercise = PeriodExercise();
  for (const Typed& typed : cases) {
    SCOPED_TRACE(std::string("\"") + typed.text + "\"");
    const ReadingCheck check = CheckAnswer(exercise, typed.answer, typed.text, 0, Language::fr);
    EXPECT_EQ(check.verdict, typed.verdict);
    EXPECT_EQ(check.reason.empty(), typed.verdict != Verdict::Unread) << check.reason;
  }
}

// A negative reading in a box of millivolts, as the key writes it: "−500 mV", with U+2212.
TEST(ReadingCheck, TakesTheTypesetMinusSignAsAMinus) {
  const AnswerBox box{Quantity::DcLevel, ExactDecimal{-500, 0}, ExactDecimal{50, 0}, -3, "mV"};
  const Typed cases[] = {
      {"\u2212500", 0, Verdict::Right},    {"-500", 0, Verdict::Right},
      {"\u2212480 mV", 0, Verdict::Right}, {"\u22120,5 V", 0, Verdict::Right},
      {"\u22120.5V", 0, Verdict::Right},   {"\u2212600", 0, Verdict::Wrong},
      {"500", 0, Verdict::Wrong},          {"\u2212\u2212500", 0, Verdict::Unread},
      {"500\u2212", 0, Verdict::Unread},
  };
  for (const Typed& typed : cases) {
    SCOPED_TRACE(std::string("\"") + typed.text + "\"");
    EXPECT_EQ(CheckReading(box, typed.text, Language::en).verdict, typed.verdict);
  }
}

TEST(ReadingCheck, SaysWhyATextIsNotAReading) {
  const Exercise exercise = PeriodExercise();
  EXPECT_EQ(CheckAnswer(exercise, 0, "abc", 0, Language::fr).reason,
            "« abc » n'est pas une valeur : tapez un nombre, comme 4 ou 4,5, suivi si vous le "
            "voulez de son unité (ms).");
  EXPECT_EQ(CheckAnswer(exercise, 0, "4 V", 0, Language::en).reason,
            "\u201C4 V\u201D is not in the right unit: the value is written in ms, or in s with "
            "another prefix.");
  // A typed line break cannot add a line to the sentence.
  EXPECT_EQ(CheckAnswer(exercise, 1, "x\ny", 0, Language::en).reason,
            "\u201Cx\\ny\u201D is not a value: type a number, such as 4 or 4.5, followed if you "
            "wish by its unit (Hz).");
}

// And a wrong one says which part is wrong. A minus sign copied from a worked answer reads as
// a minus.
TEST(ReadingCheck, ATimeShiftIsRightOnlyWithTheLeadingChannel) {
  const Exercise exercise = LaggingExercise();
  ASSERT_EQ(Answers(exercise)[1].quantity, Quantity::TimeShift);
  // Half a division of 1 ms is written 500 µs in the key: a bare number is in µs.
  struct Case {
    const char* typed;
    int leading;
    Verdict verdict;
    const char* reason;
  };
  const Case cases[] = {
      {"500", 1, Verdict::Right, ""},
      {"0,5 ms", 1, Verdict::Right, ""},
      {"0,5", 1, Verdict::Wrong, "Le décalage \u0394t est faux ; la voie en avance est la bonne."},
      {"500", 2, Verdict::Wrong,
       "La voie en avance n'est pas la bonne ; le décalage \u0394t est juste."},
      {"900", 1, Verdict::Wrong, "Le décalage \u0394t est faux ; la voie en avance est la bonne."},
      {"900", 2, Verdict::Wrong,
       "Le décalage \u0394t et la voie en avance sont faux tous les deux."},
      {"\u2212500", 1, Verdict::Wrong,
       "Le décalage \u0394t est faux ; la voie en avance est la bonne."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.leading));
    const ReadingCheck check = CheckAnswer(exercise, 1, c.typed, c.leading, Language::fr);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.reason, c.reason);
  }
  EXPECT_EQ(CheckAnswer(exercise, 1, "500", 2, Language::en).reason,
            "The leading channel is not the right one; the time shift \u0394t is right.");
  const ReadingCheck unchosen = CheckAnswer(exercise, 1, "500", 0, Language::fr);
  EXPECT_EQ(unchosen.verdict, Verdict::Unread);
  EXPECT_EQ(unchosen.reason, "Choisissez aussi la voie en avance.");
  // A text that is no reading is told as such before the channel is asked for.
  EXPECT_EQ(CheckAnswer(exercise, 1, "?", 0, Language::fr).reason.substr(0, 7), "« ? »");
}

}  // namespace
// A trigger level is right only with its slope: the option from 1, rising first. A level below
// ground keeps its sign, which a time shift leaves to the channel.
TEST(ReadingCheck, ATriggerLevelIsRightOnlyWithItsSlope) {
  Exercise exercise{ExerciseKind::Trigger, TimeBaseRung("1 ms"), 8, {{0, GainRung("1 V"), 8}}};
  exercise.start_level = -2;
  exercise.falling = true;
  struct Case {
    const char* typed;
    int slope;
    Verdict verdict;
    const char* reason;
  };
  const Case cases[] = {
      {"-1 V", 2, Verdict::Right, ""},
      {"\u22121", 2, Verdict::Right, ""},
      {"1", 2, Verdict::Wrong, "Le niveau de déclenchement est faux ; le front est le bon."},
      {"-1", 1, Verdict::Wrong,
       "Le front n'est pas le bon ; le niveau de déclenchement est juste."},
      {"1", 1, Verdict::Wrong, "Le niveau de déclenchement et le front sont faux tous les deux."},
      {"-1", 0, Verdict::Unread, "Choisissez aussi le front."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.slope));
    const ReadingCheck check = CheckAnswer(exercise, 0, c.typed, c.slope, Language::fr);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.reason, c.reason);
  }
  EXPECT_EQ(CheckAnswer(exercise, 0, "-1", 1, Language::en).reason,
            "The slope is not the right one; the trigger level is right.");
}

}  // namespace morvane
