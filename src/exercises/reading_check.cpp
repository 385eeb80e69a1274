// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/reading_check.h"

#include <algorithm>
#include <cmath>

#include "exercises/answer_choice.h"
#include "exercises/exercise_texts.h"
#include "model/number_text.h"
#include "model/quantity_text.h"
#include "model/shown_as_data.h"

namespace morvane {

namespace {

// Turns the quantity's unit text into the reader's enumerator; whatever matches none of the four
// tests is taken as degrees.
Unit ReaderUnit(Quantity quantity) {
  const std::string_view unit = QuantityUnit(quantity);
  if (unit == "s") return Unit::Second;
  if (unit == "Hz") return Unit::Hertz;
  if (unit == "V") return Unit::Volt;
  if (unit == "%") return Unit::Percent;
  return Unit::Degree;
}

// Blanks of every kind as the reader's blank, the minus sign that the worked answers print as a
// hyphen-minus, and a decimal comma as its point; two commas, or a comma beside a point, stay for
// the reader to refuse.
std::string Normalised(std::string_view typed) {
  std::string text(typed);
  for (std::size_t at; (at = text.find("\u2212")) != std::string::npos;) text.replace(at, 3, "-");
  for (const std::string_view blank : {"\u00A0", "\u202F", "\t"}) {
    for (std::size_t at; (at = text.find(blank)) != std::string::npos;)
      text.replace(at, blank.size(), " ");
  }
  const auto commas = std::count(text.begin(), text.end(), ',');
  if (commas == 1 && text.find('.') == std::string::npos) text[text.find(',')] = '.';
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The power of ten is joined to the digits as text and the whole is parsed once: 4 with exponent
// -3 goes in as "4E-3", with no separate multiplication by an inexact 0.001.
double InBaseUnit(const ExactDecimal& value, int prefix_exponent) {
  return TextToNumber(value.Text('.') + "E" + std::to_string(prefix_exponent), '.');
}

}  // namespace

ReadingCheck CheckReading(const AnswerBox& box, std::string_view typed, Language language) {
  const std::string text = Normalised(typed);
  if (text.empty()) return {Verdict::Unread, std::string(Text(Message::check_empty, language))};
  const Unit unit = ReaderUnit(box.quantity);
  const QuantityReading reading = ReadQuantity(text, unit);
  if (reading.status == QuantityStatus::NotANumber || reading.status == QuantityStatus::TooLarge ||
      !std::isfinite(reading.value))
    return {Verdict::Unread,
            Say(Message::check_not_a_number, language, {ShownAsData(typed), box.unit})};
  if (reading.status == QuantityStatus::WrongUnit) {
    const std::string base(UnitSymbol(unit));
    if (base == box.unit)
      return {Verdict::Unread,
              Say(Message::check_wrong_unit, language, {ShownAsData(typed), box.unit})};
    return {Verdict::Unread, Say(Message::check_wrong_unit_or_prefix, language,
                                 {ShownAsData(typed), box.unit, base})};
  }
  // A prefix or a unit written has scaled the value already; a bare number is in the box's unit.
  const double value =
      reading.bare ? reading.value * std::pow(10.0, box.prefix_exponent) : reading.value;
  const double answer = InBaseUnit(box.value, box.prefix_exponent);
  const double tolerance = InBaseUnit(box.tolerance, box.prefix_exponent);
  // The ends of the range are right: a reading exactly one small tick off is accepted, whatever
  // the doubles' rounding of the decimal texts.
  const double slack = 1e-9 * std::max(std::fabs(answer), tolerance);
  return {std::fabs(value - answer) <= tolerance + slack ? Verdict::Right : Verdict::Wrong, {}};
}

ReadingCheck CheckAnswer(const Exercise& exercise, std::size_t answer, std::string_view typed,
                         int chosen, Language language, ReadingTolerance tolerance) {
  const Answer asked = Answers(exercise).at(answer);
  ReadingCheck check = CheckReading(BoxFor(exercise, asked, tolerance), typed, language);
  const ChoiceKind choice = ChoiceAsked(asked.quantity);
  if (choice == ChoiceKind::None || check.verdict == Verdict::Unread) return check;
  const ChoiceWords& words = WordsOf(choice);
  if (chosen < 1 || chosen > kChoiceOptions)
    return {Verdict::Unread, std::string(Text(words.choose, language))};
  const bool option_right = chosen == RightOption(exercise, asked);
  const bool value_right = check.verdict == Verdict::Right;
  if (option_right && value_right) return check;
  const Message said = value_right    ? words.only_option_wrong
                       : option_right ? words.only_value_wrong
                                      : words.both_wrong;
  return {Verdict::Wrong, std::string(Text(said, language))};
}

}  // namespace morvane
