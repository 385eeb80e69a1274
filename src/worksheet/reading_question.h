// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "exercises/tolerances.h"
#include "texts/texts.h"
#include "worksheet/class_set.h"

// One thing asked of an exercise as a Moodle question of its own, whole by itself: the variant's
// picture, its legends, the exercise's questions up to this one, and a box. A value is a
// numerical question whose units Moodle grades: the key's unit, its other SI prefixes and "u" for
// "µ" are right; a right number in no unit or a wrong one loses the whole mark by the unit
// penalty, which the teacher sees and may change in the question. Which channel leads is a
// two-choice question worth half a reading: a guess is right one time in two. The general
// feedback, which students see after their attempt, holds the worked answers and the range
// accepted; the command that redraws the picture is for teachers, in the kind's category.

namespace morvane {

// Answer `answer` (from 0) of an exercise's Answers, or the channel that its time shift puts
// ahead.
struct BankReading {
  std::size_t answer;
  bool leading_channel;
};

// Every reading the bank asks of `exercise`, in the order of its questions: the leading channel
// right after the time shift.
std::vector<BankReading> BankReadings(const Exercise& exercise);

// "2. Δt", "3. Voie en avance": the name of the category that holds a reading's questions, in
// the order a quiz asks them.
std::string ReadingCategoryName(const Exercise& exercise, std::size_t number,
                                const BankReading& reading, Language language);

struct BankPlace {
  std::size_t variant;   // 1..
  std::size_t variants;  // in the set, for numbering them all as wide
  std::int64_t seed;
};

// Appends the <question> of `reading` to `quiz`; `png` is the file that exercise.command writes.
void AppendReadingQuestion(pugi::xml_node quiz, Language language, ReadingTolerance tolerance,
                           BankPlace place, const SetExercise& exercise, const BankReading& reading,
                           std::span<const std::uint8_t> png);

}  // namespace morvane
