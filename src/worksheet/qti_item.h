// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exercises/tolerances.h"
#include "texts/texts.h"
#include "worksheet/class_set.h"
#include "worksheet/reading_question.h"

// One reading of an exercise as a QTI 2.1 assessmentItem, whole by itself as the Moodle bank's
// question is (reading_question.h): the picture, its legends, the questions up to this one, and
// the box or the two choices; the worked answers as modal feedback, which a test shows once the
// answer is in.
//
// A value goes in a float box, in the unit that the text states beside it, graded by `equal` to
// within the bank's tolerance: every platform that reads QTI grades that, while units typed in
// a text box would need the platform to parse them, which QTI leaves undefined, and a string
// mapping cannot accept a range. The text asks for a decimal point, a float's only separator in
// QTI. The choice beside a value (which channel leads, which slope) is worth half a reading,
// as in the bank.

namespace morvane {

// "s1700000000-period-v07-r2": the set's seed, the kind, the variant and the reading's number
// among the exercise's readings; a QTI identifier, which teachers see.
std::string QtiItemIdentifier(std::int64_t seed, const SetExercise& exercise, BankPlace place,
                              std::size_t reading_number);

// The item's file. `picture` is the PNG's path from the item's folder; `reading_number` from 1.
std::vector<std::uint8_t> QtiItemXml(Language language, ReadingTolerance tolerance, BankPlace place,
                                     const SetExercise& exercise, const BankReading& reading,
                                     std::size_t reading_number, const std::string& picture);

}  // namespace morvane
