// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "exercises/answer_box.h"
#include "exercises/exercise.h"
#include "texts/texts.h"

// What a student typed into an answer's box, read as morvane-render reads a value and judged
// within the question bank's tolerance. A point or a comma; a minus as "-" or as the key writes
// it, U+2212; a bare number is in the box's unit ("4" beside "ms" is 4 ms); a prefix or a unit
// of one's own counts as written ("0,004 s").

namespace morvane {

enum class Verdict {
  Right,
  Wrong,
  Unread,  // not a value in the box's unit: `reason` says why
};

struct ReadingCheck {
  Verdict verdict;
  std::string reason;  // why it is unread; for a wrong answer with a choice, which part is wrong
};

ReadingCheck CheckReading(const AnswerBox& box, std::string_view typed, Language language);

// The check of answer `answer` (from 0) of `exercise`. Where a choice is asked beside it
// (answer_choice.h), `chosen` is the option chosen (1 or 2; 0 for none): the answer is right
// only with the right option, and a wrong one says whether the option, the value or both are.
ReadingCheck CheckAnswer(const Exercise& exercise, std::size_t answer, std::string_view typed,
                         int chosen, Language language, ReadingTolerance tolerance = {});

}  // namespace morvane
