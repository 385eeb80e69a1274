// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "exercises/answer_choice.h"
#include "exercises/answers.h"
#include "exercises/exercise.h"
#include "texts/texts.h"

// What the pages say about an exercise: its title, its questions and, in the key, its answers
// with the way each is read.

namespace morvane {

Message KindTitleMessage(ExerciseKind kind);
std::string KindTitle(ExerciseKind kind, Language language);

// How the pages name a quantity: "T", "Ucc" in French and "Vpp" in English, "\u0394t".
std::string_view QuantitySymbol(Quantity quantity, Language language);

// Its unit without a prefix: "s", "Hz", "V", "\u00B0" or "%".
std::string_view QuantityUnit(Quantity quantity);

// "4 ms", "250 Hz": the value as the key gives it; a time shift without its sign, which says
// which channel leads.
std::string AnswerValueText(const Answer& answer, Language language);

// One question an answer, as the pages ask them; the time shift's also asks which channel leads,
// the trigger level's which slope.
std::vector<std::string> Questions(ExerciseKind kind, Language language);

// As Questions, but for the values alone: ChoiceQuestion asks the rest.
std::vector<std::string> ReadingQuestions(ExerciseKind kind, Language language);
std::string ChoiceQuestion(ChoiceKind choice, Language language);

// One line an answer, as a student works it out: "T = 4 div × 1 ms/div = 4 ms",
// "f = 1/T = 1/(4 ms) = 250 Hz"; the line of an answer with a choice ends in the right option
// (which channel leads, which slope), unless asked not to.
enum class ChoiceSaid { Yes, No };
std::vector<std::string> KeyLines(const Exercise& exercise, Language language,
                                  ChoiceSaid choice = ChoiceSaid::Yes);

}  // namespace morvane
