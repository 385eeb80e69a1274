// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/reading_check.h"

#include <algorithm>
#include <cmath>

#include "exercises/exercise_texts.h"
#include "model/number_text.h"
#include "model/quantity_text.h"
#include "model/shown_as_data.h"

namespace morvane {

namespace {

constexpr Wording kEmpty{"La case est vide : tapez la valeur lue.",
                         "The box is empty: type the value you read."};
constexpr Wording kNotANumberStart{"« ", "\u201C"};
constexpr Wording kNotANumberEnd{
    " » n'est pas une valeur : tapez un nombre, comme 4 ou 4,5, suivi si vous le voulez de son "
    "unité (",
    "\u201D is not a value: type a number, such as 4 or 4.5, followed if you wish by its unit ("};
constexpr Wording kWrongUnitEnd{" » n'est pas dans la bonne unité : la valeur s'écrit en ",
                                "\u201D is not in the right unit: the value is written in "};
constexpr Wording kOtherPrefix{", ou en ", ", or in "};
constexpr Wording kChooseLeading{"Choisissez aussi la voie en avance.",
                                 "Choose the leading channel as well."};
constexpr Wording kWithPrefix{" avec un autre préfixe", " with another prefix"};
constexpr Wording kOnlyChannelWrong{
    "La voie en avance n'est pas la bonne ; le décalage \u0394t est juste.",
    "The leading channel is not the right one; the time shift \u0394t is right."};
constexpr Wording kOnlyShiftWrong{
    "Le décalage \u0394t est faux ; la voie en avance est la bonne.",
    "The time shift \u0394t is wrong; the leading channel is the right one."};
constexpr Wording kBothWrong{"Le décalage \u0394t et la voie en avance sont faux tous les deux.",
                             "Both the time shift \u0394t and the leading channel are wrong."};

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

double InBaseUnit(const ExactDecimal& value, int prefix_exponent) {
  return TextToNumber(value.Text('.') + "E" + std::to_string(prefix_exponent), '.');
}

ReadingCheck Unread(Wording end, std::string_view typed, std::string tail, Language language) {
  return {Verdict::Unread, std::string(kNotANumberStart.In(language)) + ShownAsData(typed) +
                               std::string(end.In(language)) + tail};
}

}  // namespace

ReadingCheck CheckReading(const AnswerBox& box, std::string_view typed, Language language) {
  const std::string text = Normalised(typed);
  if (text.empty()) return {Verdict::Unread, std::string(kEmpty.In(language))};
  const Unit unit = ReaderUnit(box.quantity);
  const QuantityReading reading = ReadQuantity(text, unit);
  if (reading.status == QuantityStatus::NotANumber || reading.status == QuantityStatus::TooLarge ||
      !std::isfinite(reading.value))
    return Unread(kNotANumberEnd, typed, box.unit + ").", language);
  if (reading.status == QuantityStatus::WrongUnit) {
    const std::string base(UnitSymbol(unit));
    std::string tail = box.unit;
    if (base != box.unit)
      tail += std::string(kOtherPrefix.In(language)) + base + std::string(kWithPrefix.In(language));
    return Unread(kWrongUnitEnd, typed, tail + ".", language);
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
                         int leading, Language language, ReadingTolerance tolerance) {
  const Answer asked = Answers(exercise).at(answer);
  ReadingCheck check = CheckReading(BoxFor(exercise, asked, tolerance), typed, language);
  if (asked.quantity != Quantity::TimeShift || check.verdict == Verdict::Unread) return check;
  if (leading != 1 && leading != 2)
    return {Verdict::Unread, std::string(kChooseLeading.In(language))};
  const bool channel_right = leading == LeadingChannel(asked);
  const bool shift_right = check.verdict == Verdict::Right;
  if (channel_right && shift_right) return check;
  const Wording said = shift_right     ? kOnlyChannelWrong
                       : channel_right ? kOnlyShiftWrong
                                       : kBothWrong;
  return {Verdict::Wrong, std::string(said.In(language))};
}

}  // namespace morvane
