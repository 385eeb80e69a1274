// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/reading_hints.h"

#include <gtest/gtest.h>

#include <string>

#include "exercises/exercise_kinds.h"
#include "exercises/exercise_texts.h"
#include "exercises/readable_exercises.h"
#include "exercises/readings.h"

namespace morvane {
namespace {

bool ReadOnTheGraticule(Quantity quantity) {
  return quantity != Quantity::Frequency && quantity != Quantity::PhaseAngle &&
         quantity != Quantity::DutyRatio;
}

// `value` written in the hint other than as the rung ("1 div × 100 ms/div" is 100 ms).
bool GivesAway(const std::string& hint, const std::string& value) {
  for (std::size_t at = hint.find(value); at != std::string::npos; at = hint.find(value, at + 1)) {
    if (hint.compare(at + value.size(), 4, "/div") != 0) return true;
  }
  return false;
}

// Every exercise a series draws from, in both languages: a reading's hint names the rung to
// multiply by, and no hint gives the answer away.
TEST(ReadingHints, NameTheRungAndNeverTheAnswer) {
  for (const ExerciseKind kind : kAllKinds) {
    SCOPED_TRACE(KindName(kind));
    VariantRandom random(1700000000);
    for (const Exercise& exercise : ReadableExercises(kind, random)) {
      for (const Language language : {Language::fr, Language::en}) {
        for (const Answer& answer : Answers(exercise)) {
          const std::string hint = ReadingHint(exercise, answer.quantity, language);
          const ExactDecimal value = answer.value.IsNegative() ? -answer.value : answer.value;
          const std::string given =
              value.WithUnit(QuantityUnit(answer.quantity), DecimalSeparator(language));
          EXPECT_FALSE(GivesAway(hint, given)) << hint;
          if (!ReadOnTheGraticule(answer.quantity)) continue;
          const bool across = answer.quantity == Quantity::Period ||
                              answer.quantity == Quantity::TimeShift ||
                              answer.quantity == Quantity::HighTime;
          const std::string rung(across ? TimeBaseLabel(exercise)
                                        : GainLabel(exercise.traces.front()));
          EXPECT_NE(hint.find(rung + "/div."), std::string::npos) << hint;
        }
      }
    }
  }
}

}  // namespace
}  // namespace morvane
