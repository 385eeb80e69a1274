// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "exercises/answers.h"
#include "exercises/exact_decimal.h"
#include "exercises/exercise.h"
#include "exercises/tolerances.h"
#include "texts/texts.h"

// An answer as a student types it into a box, in the unit the key writes it in: 4 and 0.2 in
// "ms". A time shift goes without its sign: which channel leads is asked apart.

namespace morvane {

struct AnswerBox {
  Quantity quantity;
  ExactDecimal value;      // in `unit`
  ExactDecimal tolerance;  // in `unit`
  int prefix_exponent;     // `unit`'s power of ten: -3 for "ms"
  std::string unit;
};

AnswerBox BoxFor(const Exercise& exercise, const Answer& answer, ReadingTolerance tolerance = {});

// "T = 4 ± 0,2 ms": the range the box accepts, with a hyphen-minus before a negative value, as
// a student would copy it into a box.
std::string AcceptedRange(const AnswerBox& box, Language language);

// " ms", "°": a degree sign sticks to its number.
std::string UnitAfterNumber(const std::string& unit);

}  // namespace morvane
