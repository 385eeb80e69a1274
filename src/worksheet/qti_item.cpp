// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/qti_item.h"

#include <pugixml.hpp>

#include "exercises/answer_box.h"
#include "exercises/answer_choice.h"
#include "exercises/answers.h"
#include "exercises/exercise_kinds.h"
#include "exercises/exercise_picture.h"
#include "exercises/exercise_texts.h"
#include "exercises/score_weights.h"
#include "render/canvas.h"
#include "worksheet/html_fragment.h"
#include "worksheet/qti_names.h"
#include "worksheet/xml_bytes.h"

namespace morvane {

namespace {

// Builds one reading as a QTI item in a pugixml tree and returns its bytes. QtiItemXml works out
// the answer and its box, then appends the declarations, the body, the response processing and the
// feedback, in the order that QTI's schema fixes. `reading.choice` picks between two paths:
// options with right and wrong feedback, or a float box with one worked feedback. Identifiers tie
// the parts together: the interaction fills RESPONSE, the processing compares it with the declared
// correct value and sets SCORE and FEEDBACK, and FEEDBACK's value picks the modalFeedback shown.
constexpr const char* kResponse = "RESPONSE";
constexpr const char* kScore = "SCORE";
// Holds what the item is worth as a declared default; the processing never sets it.
constexpr const char* kMaxScore = "MAXSCORE";
constexpr const char* kFeedback = "FEEDBACK";
// The feedback's identifiers: the worked answers after any value; after a choice, with or
// without the reason the choice was wrong.
constexpr const char* kWorked = "WORKED";
constexpr const char* kRight = "RIGHT";
constexpr const char* kWrong = "WRONG";
// Room for "-12.345": the box's width, not a limit.
constexpr int kExpectedLength = 8;

// A pugi::xml_node is a handle into its document: passed by value it still changes the tree, and
// it is of use only while the document lives.
pugi::xml_node Child(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

// pugixml copies the value and escapes it on writing, so callers pass plain text. A second call
// with the same name adds a second attribute rather than replacing the first.
void Attribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.append_attribute(name) = value.c_str();
}

void AppendValue(pugi::xml_node parent, const char* element, const std::string& value) {
  Child(parent, element).text().set(value.c_str());
}

// <outcomeDeclaration>, of one value, its default `value` where there is one.
void DeclareOutcome(pugi::xml_node item, const char* identifier, const char* base_type,
                    const std::string& value = {}) {
  pugi::xml_node outcome = Child(item, "outcomeDeclaration");
  Attribute(outcome, "identifier", identifier);
  Attribute(outcome, "cardinality", "single");
  Attribute(outcome, "baseType", base_type);
  // Without a default the outcome starts as NULL, which FEEDBACK relies on; SCORE passes "0" so
  // that it is a number even where no rule sets it.
  if (!value.empty()) AppendValue(Child(outcome, "defaultValue"), "value", value);
}

// `correct` is what the `correct` expression in either processing refers to, so the answer is
// written once. It has to be in the form of `base_type`: an option's identifier, or a float with a
// decimal point.
void DeclareResponse(pugi::xml_node item, const char* base_type, const std::string& correct) {
  pugi::xml_node response = Child(item, "responseDeclaration");
  Attribute(response, "identifier", kResponse);
  Attribute(response, "cardinality", "single");
  Attribute(response, "baseType", base_type);
  AppendValue(Child(response, "correctResponse"), "value", correct);
}

// The number the unit is, in words where a symbol alone would read oddly after "in".
std::string UnitInWords(const AnswerBox& box, Language language) {
  if (box.unit == "\u00B0") return std::string(Text(Message::qti_degrees, language));
  if (box.unit == "%") return std::string(Text(Message::qti_per_cent, language));
  return box.unit;
}

// The picture, its legends and the exercise's questions up to the one asked, last.
void AppendStatement(pugi::xml_node body, Language language, const SetExercise& exercise,
                     const BankReading& reading, const std::string& picture) {
  pugi::xml_node image = Child(Child(body, "p"), "img");
  Attribute(image, "src", picture);
  Attribute(image, "alt", PictureDescription(exercise.exercise, language));
  // The picture's own size on a screen; its file has twice the pixels, for sharp screens.
  Attribute(image, "width", std::to_string(Canvas::kWidth));
  Attribute(image, "height", std::to_string(Canvas::kHeight));

  // The legends share one paragraph, with a break before each line but the first: the paragraph
  // has no child yet when the first line comes.
  pugi::xml_node legends = Child(body, "p");
  for (const std::string& line : LegendLines(exercise.exercise, language)) {
    if (legends.first_child()) AppendBreak(legends);
    AppendText(legends, line);
  }
  pugi::xml_node list = Child(body, "ol");
  for (const std::string& question : AskedQuestions(exercise.exercise, reading, language))
    AppendElement(list, "li", question);
}

// "T = [   ] ms" and how to type the number.
void AppendBox(pugi::xml_node body, const Answer& answer, const AnswerBox& box, Language language) {
  // textEntryInteraction is an inline element, so it needs a block around it; the symbol and the
  // unit are text nodes on either side of it in the same paragraph.
  pugi::xml_node line = Child(body, "p");
  AppendText(line, std::string(QuantitySymbol(answer.quantity, language)) + " = ");
  pugi::xml_node entry = Child(line, "textEntryInteraction");
  Attribute(entry, "responseIdentifier", kResponse);
  Attribute(entry, "expectedLength", std::to_string(kExpectedLength));
  AppendText(line, UnitAfterNumber(box.unit));
  AppendElement(body, "p", Say(Message::qti_type_number, language, {UnitInWords(box, language)}));
}

void AppendChoices(pugi::xml_node body, ChoiceKind kind, Language language) {
  pugi::xml_node choices = Child(body, "choiceInteraction");
  Attribute(choices, "responseIdentifier", kResponse);
  // The options stay in the order of their numbers, 1 to kChoiceOptions, for every student.
  Attribute(choices, "shuffle", "false");
  Attribute(choices, "maxChoices", "1");
  for (int option = 1; option <= kChoiceOptions; ++option) {
    pugi::xml_node choice = Child(choices, "simpleChoice");
    // QtiItemXml declares the correct response through the same OptionIdentifier, so the two match
    // letter for letter.
    Attribute(choice, "identifier", OptionIdentifier(kind, option));
    AppendText(choice, std::string(OptionName(kind, option, language)));
  }
}

// `parent` is a branch of a condition, where the outcome is set if that branch is taken, or the
// responseProcessing itself, where it is set every time. `base_type` must be the one the outcome
// was declared with.
void SetOutcome(pugi::xml_node parent, const char* identifier, const char* base_type,
                const std::string& value) {
  pugi::xml_node set = Child(parent, "setOutcomeValue");
  Attribute(set, "identifier", identifier);
  pugi::xml_node base = Child(set, "baseValue");
  Attribute(base, "baseType", base_type);
  base.text().set(value.c_str());
}

// A box left empty earns nothing, as any engine agrees; a number within `tolerance` of the
// answer earns the whole reading, either end included; the worked answers follow either way.
void AppendValueProcessing(pugi::xml_node item, const AnswerBox& box) {
  pugi::xml_node processing = Child(item, "responseProcessing");
  pugi::xml_node condition = Child(processing, "responseCondition");
  // This branch tests and sets nothing: SCORE keeps its default 0, and being taken it keeps the
  // comparison below from seeing a NULL.
  pugi::xml_node empty = Child(Child(condition, "responseIf"), "isNull");
  Attribute(Child(empty, "variable"), "identifier", kResponse);
  pugi::xml_node within = Child(condition, "responseElseIf");
  pugi::xml_node equal = Child(within, "equal");
  Attribute(equal, "toleranceMode", "absolute");
  // One absolute tolerance serves both sides: an answer of 12.5 with a tolerance of 0.5 accepts
  // 12.0 to 13.0. Like the answer, it is written with a point whatever the language.
  Attribute(equal, "tolerance", box.tolerance.Text('.'));
  Attribute(equal, "includeLowerBound", "true");
  Attribute(equal, "includeUpperBound", "true");
  Attribute(Child(equal, "variable"), "identifier", kResponse);
  Attribute(Child(equal, "correct"), "identifier", kResponse);
  SetOutcome(within, kScore, "float", PointsText(kReadingHalves));
  // Set beside the condition, not in a branch, so that an empty, a wrong and a right answer all
  // lead to the worked answers.
  SetOutcome(processing, kFeedback, "identifier", kWorked);
}

void AppendChoiceProcessing(pugi::xml_node item) {
  pugi::xml_node condition = Child(Child(item, "responseProcessing"), "responseCondition");
  pugi::xml_node right = Child(condition, "responseIf");
  pugi::xml_node match = Child(right, "match");
  Attribute(Child(match, "variable"), "identifier", kResponse);
  Attribute(Child(match, "correct"), "identifier", kResponse);
  SetOutcome(right, kScore, "float", PointsText(kChoiceHalves));
  SetOutcome(right, kFeedback, "identifier", kRight);
  // A choice left empty comes here too, since a match with NULL is not true. SCORE is not set, and
  // so stays at its default 0.
  SetOutcome(Child(condition, "responseElse"), kFeedback, "identifier", kWrong);
}

// Paragraphs of lines: the worked answers a line each, as the bank's feedback has them.
void AppendFeedback(pugi::xml_node item, const char* identifier,
                    const std::vector<std::vector<std::string>>& paragraphs) {
  // Shown when FEEDBACK equals `identifier`; an item may hold several of these, and a value that
  // none of them names shows nothing.
  pugi::xml_node feedback = Child(item, "modalFeedback");
  Attribute(feedback, "outcomeIdentifier", kFeedback);
  Attribute(feedback, "showHide", "show");
  Attribute(feedback, "identifier", identifier);
  for (const std::vector<std::string>& lines : paragraphs) {
    pugi::xml_node paragraph = Child(feedback, "p");
    for (const std::string& line : lines) {
      if (paragraph.first_child()) AppendBreak(paragraph);
      AppendText(paragraph, line);
    }
  }
}

}  // namespace

// The leading "s" is needed because a QTI identifier cannot begin with a digit. "-own-" keeps an
// exercise with `own` set apart from another of the same kind, variant and reading:
// "s42-own-period-v07-r2" beside "s42-period-v07-r2".
std::string QtiItemIdentifier(std::int64_t seed, const SetExercise& exercise, BankPlace place,
                              std::size_t reading_number) {
  return "s" + std::to_string(seed) + (exercise.own ? "-own-" : "-") +
         std::string(KindName(exercise.exercise.kind)) + "-v" +
         VariantNumber(place.variant, place.variants) + "-r" + std::to_string(reading_number);
}

std::vector<std::uint8_t> QtiItemXml(Language language, ReadingTolerance tolerance, BankPlace place,
                                     const SetExercise& exercise, const BankReading& reading,
                                     std::size_t reading_number, const std::string& picture) {
  // `reading.answer` is an index into this exercise's answers; at() throws std::out_of_range when
  // it is past their end.
  const Answer answer = Answers(exercise.exercise).at(reading.answer);
  const AnswerBox box = BoxFor(exercise.exercise, answer, tolerance);
  pugi::xml_document document;
  DeclareXml(document);
  pugi::xml_node item = document.append_child("assessmentItem");
  DeclareQtiNamespace(item);
  // The package names the item by calling the same function, so `place.seed` must be the seed it
  // passes there, or its references would miss this item.
  Attribute(item, "identifier", QtiItemIdentifier(place.seed, exercise, place, reading_number));
  Attribute(item, "title",
            Say(Message::qti_title, language,
                {QuestionTitle(exercise, reading, place, language), std::to_string(place.seed)}));
  Attribute(item, "adaptive", "false");
  Attribute(item, "timeDependent", "false");
  Attribute(item, "xml:lang", std::string(About(language).code));

  const ChoiceKind choice = ChoiceAsked(answer.quantity);
  if (reading.choice) {
    DeclareResponse(item, "identifier",
                    OptionIdentifier(choice, RightOption(exercise.exercise, answer)));
  } else {
    DeclareResponse(item, "float", box.value.Text('.'));
  }
  // The same constants give the score in the processing, so a full answer reaches exactly
  // MAXSCORE; a change to one place must be made in the other.
  const std::string most = PointsText(reading.choice ? kChoiceHalves : kReadingHalves);
  DeclareOutcome(item, kScore, "float", "0");
  DeclareOutcome(item, kMaxScore, "float", most);
  // With no default, FEEDBACK matches no modalFeedback until the processing has run, and the
  // worked answers stay hidden before then.
  DeclareOutcome(item, kFeedback, "identifier");

  pugi::xml_node body = Child(item, "itemBody");
  AppendStatement(body, language, exercise, reading, picture);
  const std::vector<std::string> worked = WorkedLines(exercise.exercise, reading, language);
  if (reading.choice) {
    AppendChoices(body, choice, language);
    AppendChoiceProcessing(item);
    AppendFeedback(item, kRight, {worked});
    // The reason the choice was wrong is a paragraph of its own ahead of the worked answers; the
    // right choice gets the worked answers alone.
    AppendFeedback(item, kWrong, {{std::string(Text(WordsOf(choice).wrong, language))}, worked});
  } else {
    AppendBox(body, answer, box, language);
    AppendValueProcessing(item, box);
    // Three paragraphs: the worked answers, the line on what is accepted, and the rule of the
    // tolerance.
    AppendFeedback(item, kWorked,
                   {worked, {AcceptedLine(box, language)}, {ToleranceRule(tolerance, language)}});
  }
  return XmlBytes(document);
}

}  // namespace morvane
