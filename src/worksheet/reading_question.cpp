// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/reading_question.h"

#include <stdexcept>
#include <string_view>

#include "exercises/answer_box.h"
#include "exercises/answer_choice.h"
#include "exercises/answers.h"
#include "exercises/exercise_picture.h"
#include "exercises/exercise_texts.h"
#include "exercises/score_weights.h"
#include "render/canvas.h"
#include "worksheet/base64.h"
#include "worksheet/html_fragment.h"

namespace morvane {

namespace {

// The penalty Moodle proposes for each wrong try, where a quiz allows several; a second try at
// two choices earns nothing.
constexpr const char* kPenalty = "0.3333333";
constexpr const char* kChoicePenalty = "1";
// Moodle's numerical question: the unit typed in the answer's box, after the number, graded as
// a fraction of the mark the number earns, all of it lost to a missing or unknown unit.
constexpr const char* kUnitsTyped = "0";
constexpr const char* kUnitPenaltyOfTheMark = "1";
constexpr const char* kUnitPenalty = "1";

// The prefixes a student may write a time, a frequency or a voltage with: those of the values
// the exercises give, and the next ones.
std::vector<int> PrefixExponents(std::string_view unit) {
  if (unit == "s") return {-9, -6, -3, 0};
  if (unit == "Hz") return {0, 3, 6};
  return {-6, -3, 0, 3};
}
constexpr int kMicro = -6;
// A degree for keyboards without the degree sign.
constexpr std::string_view kDegrees = "deg";

struct TypedUnit {
  std::string name;
  int exponent;  // of its prefix
};

// The box's unit first, which Moodle takes as the answer's, then the others it may be typed in:
// every prefix, and the micro sign also as the Greek mu and as "u".
std::vector<TypedUnit> TypedUnits(const AnswerBox& box) {
  const std::string_view unit = QuantityUnit(box.quantity);
  std::vector<TypedUnit> units = {{box.unit, box.prefix_exponent}};
  if (unit == "\u00B0") {
    units.push_back({std::string(kDegrees), 0});
    return units;
  }
  if (unit == "%") return units;
  for (const int exponent : PrefixExponents(unit)) {
    const std::string name = ExactDecimal::PrefixedUnit(unit, exponent);
    if (name != box.unit) units.push_back({name, exponent});
    if (exponent == kMicro) {
      units.push_back({"\u03BC" + std::string(unit), exponent});
      units.push_back({"u" + std::string(unit), exponent});
    }
  }
  return units;
}

// "Tapez la valeur suivie de son unité, par exemple « 1,234 ms » ou « 1234 µs » ...": an example
// that no answer can be, three decimals on a rung's half division never are.
std::string TypingInstruction(const AnswerBox& box, Language language) {
  const auto quoted = [language](const std::string& text) {
    return Say(Message::bank_quoted, language, {text});
  };
  const ExactDecimal example(1234, -3);
  std::string examples =
      quoted(example.Text(DecimalSeparator(language)) + UnitAfterNumber(box.unit));
  const std::string_view unit = QuantityUnit(box.quantity);
  const int smaller = box.prefix_exponent - 3;
  if (unit == "\u00B0") {
    examples = Say(
        Message::bank_example_or, language,
        {examples, quoted(example.Text(DecimalSeparator(language)) + " " + std::string(kDegrees))});
  } else if (unit != "%" && smaller >= PrefixExponents(unit).front()) {
    examples = Say(Message::bank_example_or, language,
                   {examples, quoted(example.InPowerOfTen(-3).Text('.') + " " +
                                     ExactDecimal::PrefixedUnit(unit, smaller))});
    if (smaller == kMicro) examples = Say(Message::bank_micro_note, language, {examples});
  }
  return Say(Message::bank_type_instruction, language, {examples});
}

// The picture, its legends and the exercise's questions up to the one asked, last.
void AppendStatement(pugi::xml_node root, Language language, const SetExercise& set_exercise,
                     const BankReading& reading) {
  const Exercise& exercise = set_exercise.exercise;
  pugi::xml_node image = AppendElement(AppendElement(root, "p"), "img");
  image.append_attribute("src") = ("@@PLUGINFILE@@/" + set_exercise.picture).c_str();
  image.append_attribute("alt") = PictureDescription(exercise, language).c_str();
  // The picture's own size on a screen; its file has twice the pixels, for sharp screens, and
  // it shrinks to a phone's width.
  image.append_attribute("width") = Canvas::kWidth;
  image.append_attribute("height") = Canvas::kHeight;
  image.append_attribute("style") = "max-width: 100%; height: auto;";

  pugi::xml_node legends = AppendElement(root, "p");
  for (const std::string& line : LegendLines(exercise, language)) {
    if (legends.first_child()) AppendBreak(legends);
    AppendText(legends, line);
  }

  pugi::xml_node list = AppendElement(root, "ol");
  for (const std::string& question : AskedQuestions(exercise, reading, language))
    AppendElement(list, "li", question);
}

// The worked answers up to the one asked.
void AppendWorking(pugi::xml_node root, const Exercise& exercise, const BankReading& reading,
                   Language language) {
  pugi::xml_node worked = AppendElement(root, "p");
  for (const std::string& line : WorkedLines(exercise, reading, language)) {
    if (worked.first_child()) AppendBreak(worked);
    AppendText(worked, line);
  }
}

// <element format="html"><text><![CDATA[html]]></text></element>
pugi::xml_node AppendHtml(pugi::xml_node parent, const char* element, const std::string& html) {
  pugi::xml_node node = parent.append_child(element);
  node.append_attribute("format") = "html";
  node.append_child("text").append_child(pugi::node_cdata).set_value(html.c_str());
  return node;
}

void AppendValue(pugi::xml_node parent, const char* element, const std::string& value) {
  parent.append_child(element).text().set(value.c_str());
}

void AppendNumericalParts(pugi::xml_node question, const AnswerBox& box) {
  pugi::xml_node answer = question.append_child("answer");
  answer.append_attribute("fraction") = "100";
  answer.append_attribute("format") = "moodle_auto_format";
  AppendValue(answer, "text", box.value.Text('.'));
  AppendHtml(answer, "feedback", "");
  AppendValue(answer, "tolerance", box.tolerance.Text('.'));
  pugi::xml_node units = question.append_child("units");
  for (const TypedUnit& typed : TypedUnits(box)) {
    pugi::xml_node unit = units.append_child("unit");
    // How many of this unit make one of the answer's: 1000 µs in a ms.
    AppendValue(unit, "multiplier",
                ExactDecimal(1, box.prefix_exponent - typed.exponent).Text('.'));
    AppendValue(unit, "unit_name", typed.name);
  }
  AppendValue(question, "unitgradingtype", kUnitPenaltyOfTheMark);
  AppendValue(question, "unitpenalty", kUnitPenalty);
  AppendValue(question, "showunits", kUnitsTyped);
  AppendValue(question, "unitsleft", "0");
}

// The options in their order ("Voie 1" and "Voie 2"), the right one marked.
void AppendChoiceParts(pugi::xml_node question, const Exercise& exercise, const Answer& asked,
                       Language language) {
  AppendValue(question, "single", "true");
  AppendValue(question, "shuffleanswers", "false");
  AppendValue(question, "answernumbering", "none");
  const ChoiceKind choice = ChoiceAsked(asked.quantity);
  for (int option = 1; option <= kChoiceOptions; ++option) {
    const bool right = option == RightOption(exercise, asked);
    pugi::xml_node answer = question.append_child("answer");
    answer.append_attribute("fraction") = right ? "100" : "0";
    answer.append_attribute("format") = "html";
    AppendValue(answer, "text", std::string(OptionName(choice, option, language)));
    HtmlFragment said;
    if (!right) AppendElement(said.Root(), "p", Text(WordsOf(choice).wrong, language));
    AppendHtml(answer, "feedback", said.Text());
  }
}

}  // namespace

std::string Typable(std::string text) {
  for (std::size_t at; (at = text.find("\u2212")) != std::string::npos;) text.replace(at, 3, "-");
  return text;
}

std::string ReadingName(const Exercise& exercise, const BankReading& reading, Language language) {
  const Quantity quantity = Answers(exercise).at(reading.answer).quantity;
  if (reading.choice) return std::string(Text(WordsOf(ChoiceAsked(quantity)).name, language));
  return std::string(QuantitySymbol(quantity, language));
}

std::vector<std::string> AskedQuestions(const Exercise& exercise, const BankReading& reading,
                                        Language language) {
  const std::vector<std::string> questions = ReadingQuestions(exercise.kind, language);
  if (questions.size() != Answers(exercise).size()) {
    throw std::logic_error("an exercise whose questions and answers do not pair");
  }
  std::vector<std::string> asked(
      questions.begin(), questions.begin() + static_cast<std::ptrdiff_t>(reading.answer) + 1);
  if (reading.choice) {
    const Quantity quantity = Answers(exercise).at(reading.answer).quantity;
    asked.push_back(ChoiceQuestion(ChoiceAsked(quantity), language));
  }
  return asked;
}

std::vector<std::string> WorkedLines(const Exercise& exercise, const BankReading& reading,
                                     Language language) {
  // A choice is asked apart: only its own question's feedback says it.
  const std::vector<std::string> lines =
      KeyLines(exercise, language, reading.choice ? ChoiceSaid::Yes : ChoiceSaid::No);
  std::vector<std::string> worked;
  for (std::size_t i = 0; i <= reading.answer; ++i) worked.push_back(Typable(lines[i]));
  return worked;
}

std::string AcceptedLine(const AnswerBox& box, Language language) {
  return Say(Message::bank_accepted, language, {Typable(AcceptedRange(box, language))});
}

std::string ToleranceRule(ReadingTolerance tolerance, Language language) {
  const std::string ticks =
      tolerance.ticks == ExactDecimal(1, 0)
          ? std::string(Text(Message::bank_one_tick, language))
          : Say(Message::bank_ticks, language, {tolerance.ticks.Text(DecimalSeparator(language))});
  return Say(Message::bank_tolerance_rule, language, {ticks});
}

std::string QuestionTitle(const SetExercise& exercise, const BankReading& reading, BankPlace place,
                          Language language) {
  return Say(
      Message::bank_question_name, language,
      {SetExerciseTitle(exercise, language), VariantNumber(place.variant, place.variants),
       ReadingName(exercise.exercise, reading, language)});
}

std::vector<BankReading> BankReadings(const Exercise& exercise) {
  std::vector<BankReading> readings;
  const std::vector<Answer> answers = Answers(exercise);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    readings.push_back({i, false});
    if (ChoiceAsked(answers[i].quantity) != ChoiceKind::None) readings.push_back({i, true});
  }
  return readings;
}

std::string ReadingCategoryName(const Exercise& exercise, std::size_t number,
                                const BankReading& reading, Language language) {
  return std::to_string(number) + ". " + ReadingName(exercise, reading, language);
}

void AppendReadingQuestion(pugi::xml_node quiz, Language language, ReadingTolerance tolerance,
                           BankPlace place, const SetExercise& exercise, const BankReading& reading,
                           std::span<const std::uint8_t> png) {
  const Answer answer = Answers(exercise.exercise).at(reading.answer);
  const AnswerBox box = BoxFor(exercise.exercise, answer, tolerance);
  pugi::xml_node question = quiz.append_child("question");
  question.append_attribute("type") = reading.choice ? "multichoice" : "numerical";
  const std::string variant = VariantNumber(place.variant, place.variants);
  const std::string name = QuestionTitle(exercise, reading, place, language);
  question.append_child("name").append_child("text").text().set(name.c_str());

  HtmlFragment text;
  AppendStatement(text.Root(), language, exercise, reading);
  if (!reading.choice) {
    // Moodle puts the answer's box in place of the underscores.
    AppendElement(text.Root(), "p",
                  std::string(QuantitySymbol(answer.quantity, language)) + " = _____");
    AppendElement(text.Root(), "p", TypingInstruction(box, language));
  }
  pugi::xml_node text_node = AppendHtml(question, "questiontext", text.Text());
  pugi::xml_node file = text_node.append_child("file");
  file.append_attribute("name") = exercise.picture.c_str();
  file.append_attribute("path") = "/";
  file.append_attribute("encoding") = "base64";
  file.text().set(Base64(png).c_str());

  HtmlFragment feedback;
  AppendWorking(feedback.Root(), exercise.exercise, reading, language);
  if (!reading.choice) {
    AppendElement(feedback.Root(), "p", AcceptedLine(box, language));
    AppendElement(feedback.Root(), "p", ToleranceRule(tolerance, language));
  }
  AppendHtml(question, "generalfeedback", feedback.Text());
  AppendValue(question, "defaultgrade",
              PointsText(reading.choice ? kChoiceHalves : kReadingHalves));
  AppendValue(question, "penalty", reading.choice ? kChoicePenalty : kPenalty);
  AppendValue(question, "hidden", "0");
  // Teachers alone see it: the set's seed and the variant.
  AppendValue(question, "idnumber",
              std::to_string(place.seed) + "-" + variant + "-" +
                  std::to_string(reading.answer + 1) + (reading.choice ? "c" : ""));
  if (reading.choice) {
    AppendChoiceParts(question, exercise.exercise, answer, language);
  } else {
    AppendNumericalParts(question, box);
  }
}

}  // namespace morvane
