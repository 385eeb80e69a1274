// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/answer_box.h"

#include "exercises/exercise_texts.h"
#include "exercises/tolerances.h"

namespace morvane {

// Turns an exact answer into the numbers and unit of a box, then writes that box as a range with
// its tolerance.
AnswerBox BoxFor(const Exercise& exercise, const Answer& answer, ReadingTolerance tolerance) {
  const std::string_view unit = QuantityUnit(answer.quantity);
  const ExactDecimal value = ShownValue(answer);
  // Chosen from the value alone and then applied to the tolerance too, so both share one unit:
  // 0.004 s with prefix -3 becomes 4, and a tolerance of 0.0002 s becomes 0.2.
  const int prefix = value.PrefixExponent(unit);
  return {answer.quantity, value.InPowerOfTen(prefix),
          Tolerance(exercise, answer.quantity, tolerance).InPowerOfTen(prefix), prefix,
          ExactDecimal::PrefixedUnit(unit, prefix)};
}

std::string AcceptedRange(const AnswerBox& box, Language language) {
  const char separator = DecimalSeparator(language);
  return std::string(QuantitySymbol(box.quantity, language)) + " = " + box.value.Text(separator) +
         " \u00B1 " + box.tolerance.Text(separator) + UnitAfterNumber(box.unit);
}

std::string UnitAfterNumber(const std::string& unit) {
  return unit == "\u00B0" ? unit : " " + unit;
}

}  // namespace morvane
