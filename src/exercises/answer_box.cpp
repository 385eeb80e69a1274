// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/answer_box.h"

#include "exercises/exercise_texts.h"
#include "exercises/tolerances.h"

namespace morvane {

AnswerBox BoxFor(const Exercise& exercise, const Answer& answer) {
  const std::string_view unit = QuantityUnit(answer.quantity);
  const ExactDecimal value = ShownValue(answer);
  // The value alone picks the prefix, and the tolerance follows it so that both are in the box's
  // unit: 0.004 s and 0.0002 s become 4 and 0.2 under -3.
  const int prefix = value.PrefixExponent(unit);
  return {answer.quantity, value.InPowerOfTen(prefix),
          Tolerance(exercise, answer.quantity).InPowerOfTen(prefix), prefix,
          ExactDecimal::PrefixedUnit(unit, prefix)};
}

std::string UnitAfterNumber(const std::string& unit) {
  return unit == "\u00B0" ? unit : " " + unit;
}

}  // namespace morvane
