// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "exercises/answer_box.h"
#include "exercises/tolerances.h"
#include "texts/texts.h"
#include "worksheet/class_set.h"

// One thing asked of an exercise as a Moodle question of its own, whole by itself: the variant's
// picture, its legends, the exercise's questions up to this one, and a box. A value is a
// numerical question whose units Moodle grades: the key's unit, its other SI prefixes and "u" for
// "µ" are right; a right number in no unit or a wrong one loses the whole mark by the unit
// penalty, which the teacher sees and may change in the question. The choice asked beside a value
// (which channel leads, which slope) is a two-choice question worth half a reading: a guess is
// right one time in two. The general
// feedback, which students see after their attempt, holds the worked answers and the range
// accepted; the command that redraws the picture is for teachers, in the kind's category.

namespace morvane {

// Answer `answer` (from 0) of an exercise's Answers, or the choice asked beside it
// (answer_choice.h).
struct BankReading {
  std::size_t answer;
  bool choice;
};

// Every reading the bank asks of `exercise`, in the order of its questions: a choice right after
// its value.
std::vector<BankReading> BankReadings(const Exercise& exercise);

// "2. Δt", "3. Voie en avance": the name of the category that holds a reading's questions, in
// the order a quiz asks them.
std::string ReadingCategoryName(const Exercise& exercise, std::size_t number,
                                const BankReading& reading, Language language);

// "T", "Voie en avance": what the reading asks.
std::string ReadingName(const Exercise& exercise, const BankReading& reading, Language language);

// The exercise's questions up to the one asked, last.
std::vector<std::string> AskedQuestions(const Exercise& exercise, const BankReading& reading,
                                        Language language);

// The key's worked answers up to the one asked, typable.
std::vector<std::string> WorkedLines(const Exercise& exercise, const BankReading& reading,
                                     Language language);

// "Réponse acceptée : T = 4 ± 0,2 ms.", typable.
std::string AcceptedLine(const AnswerBox& box, Language language);

// "Chaque lecture est acceptée à une petite graduation près ...": how the tolerance is drawn.
std::string ToleranceRule(ReadingTolerance tolerance, Language language);

// Quiz platforms read only the hyphen-minus as a minus: every text a student may copy a value
// from uses it.
std::string Typable(std::string text);

struct BankPlace {
  std::size_t variant;   // 1..
  std::size_t variants;  // in the set, for numbering them all as wide
  std::int64_t seed;
};

// "Période et fréquence — variante 07 — T": a question's name, which teachers see in the bank.
std::string QuestionTitle(const SetExercise& exercise, const BankReading& reading, BankPlace place,
                          Language language);

// Appends the <question> of `reading` to `quiz`; `png` is the file that exercise.command writes.
void AppendReadingQuestion(pugi::xml_node quiz, Language language, ReadingTolerance tolerance,
                           BankPlace place, const SetExercise& exercise, const BankReading& reading,
                           std::span<const std::uint8_t> png);

}  // namespace morvane
