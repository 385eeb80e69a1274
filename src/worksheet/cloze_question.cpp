// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/cloze_question.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "exercises/answer_box.h"
#include "exercises/answers.h"
#include "exercises/exercise_picture.h"
#include "exercises/exercise_texts.h"
#include "render/canvas.h"
#include "worksheet/base64.h"
#include "worksheet/html_fragment.h"

namespace morvane {

namespace {

// The penalty Moodle proposes for each wrong try, where a quiz allows several.
constexpr const char* kPenalty = "0.3333333";

// "T = {1:NUMERICAL:=4:0.2} ms", with a point before the decimals as Moodle stores numbers.
std::string Box(const Exercise& exercise, const Answer& answer, Language language) {
  // The numbers take a point in every language because the braces are Moodle's syntax, not text
  // for the reader. The leading 1 is the box's weight, and the tolerance follows the right value
  // after a colon: 4 with 0.2 accepts 3.8 to 4.2.
  const AnswerBox typed = BoxFor(exercise, answer);
  return std::string(QuantitySymbol(answer.quantity, language)) +
         " = {1:NUMERICAL:=" + typed.value.Text('.') + ":" + typed.tolerance.Text('.') + "}" +
         UnitAfterNumber(typed.unit);
}

// "T = 4 ± 0,2 ms".
std::string AcceptedRange(const Exercise& exercise, const Answer& answer, Language language) {
  // BoxFor is asked with the same arguments as in Box, so the range the pupil reads comes from the
  // same source as the one the box accepts. Only the decimal separator differs.
  const AnswerBox typed = BoxFor(exercise, answer);
  const char separator = DecimalSeparator(language);
  return std::string(QuantitySymbol(answer.quantity, language)) + " = " +
         typed.value.Text(separator) + " \u00B1 " + typed.tolerance.Text(separator) +
         UnitAfterNumber(typed.unit);
}

// "Voie en avance : {1:MULTICHOICE:Voie 1~=Voie 2}", the channels always in their order.
std::string LeadingChannelBox(const Answer& time_shift, Language language) {
  // The '=' marks the right choice and must stand before one channel alone. When channel 1 leads,
  // the box reads "{1:MULTICHOICE:=Voie 1~Voie 2}".
  const bool channel_2_leads = LeadingChannel(time_shift) == 2;
  return std::string(Text(Message::cloze_leading_channel, language)) +
         " {1:MULTICHOICE:" + (channel_2_leads ? "" : "=") + std::string(ChannelName(1, language)) +
         "~" + (channel_2_leads ? "=" : "") + std::string(ChannelName(2, language)) + "}";
}

// Builds the question's HTML in reading order: the picture, the legend lines in one paragraph,
// then a numbered list with each question above its boxes. Moodle finds the boxes by their braces
// in this text.
std::string QuestionText(Language language, const SetExercise& set_exercise) {
  const Exercise& exercise = set_exercise.exercise;
  HtmlFragment html;
  pugi::xml_node image = AppendElement(AppendElement(html.Root(), "p"), "img");
  image.append_attribute("src") = ("@@PLUGINFILE@@/" + set_exercise.picture).c_str();
  image.append_attribute("alt") = PictureDescription(exercise, language).c_str();
  // The picture's own size on a screen; its file has twice the pixels, for sharp screens, and
  // it shrinks to a phone's width.
  image.append_attribute("width") = Canvas::kWidth;
  image.append_attribute("height") = Canvas::kHeight;
  image.append_attribute("style") = "max-width: 100%; height: auto;";

  pugi::xml_node legends = AppendElement(html.Root(), "p");
  for (const std::string& line : LegendLines(exercise, language)) {
    // A paragraph that already has a child holds an earlier line, so the break goes between lines
    // and not before the first.
    if (legends.first_child()) AppendBreak(legends);
    AppendText(legends, line);
  }

  const std::vector<std::string> questions = Questions(exercise.kind, language);
  const std::vector<Answer> answers = Answers(exercise);
  // The loop below pairs the two lists by index. Unequal lengths would put a box under the wrong
  // question, read past the end of `questions` or drop its last ones, so the export stops here.
  if (questions.size() != answers.size()) {
    throw std::logic_error("an exercise whose questions and answers do not pair");
  }
  pugi::xml_node list = AppendElement(html.Root(), "ol");
  for (std::size_t i = 0; i < answers.size(); ++i) {
    pugi::xml_node item = AppendElement(list, "li");
    AppendElement(item, "p", questions[i]);
    pugi::xml_node boxes = AppendElement(item, "p", Box(exercise, answers[i], language));
    // A time shift has a size and a sense, so the same answer gives a second box, asking which
    // channel leads.
    if (answers[i].quantity == Quantity::TimeShift) {
      AppendBreak(boxes);
      AppendText(boxes, LeadingChannelBox(answers[i], language));
    }
  }
  return html.Text();
}

// Builds what the pupil sees after answering: the worked lines, the accepted ranges in one
// sentence, the tolerance rule, and the command that redraws the picture.
std::string GeneralFeedback(Language language, const SetExercise& set_exercise) {
  const Exercise& exercise = set_exercise.exercise;
  HtmlFragment html;
  pugi::xml_node worked = AppendElement(html.Root(), "p");
  for (const std::string& line : KeyLines(exercise, language)) {
    if (worked.first_child()) AppendBreak(worked);
    AppendText(worked, line);
  }
  std::string ranges;
  const std::vector<Answer> answers = Answers(exercise);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // The separator goes before each range but the first, so a single answer stands without one.
    if (i > 0) ranges += Text(Message::list_group, language);
    ranges += AcceptedRange(exercise, answers[i], language);
  }
  AppendElement(html.Root(), "p", Say(Message::cloze_accepted, language, {ranges}));
  AppendElement(html.Root(), "p", Text(Message::cloze_tolerance_rule, language));
  pugi::xml_node redraw = AppendElement(html.Root(), "p", Text(Message::sheet_redraw, language));
  AppendBreak(redraw);
  // The words are joined by single spaces without quoting, so the line reads back as the same
  // arguments as long as no word holds a space.
  std::string command;
  for (const std::string& word : set_exercise.command)
    command += (command.empty() ? "" : " ") + word;
  AppendElement(redraw, "code", command);
  return html.Text();
}

// <element format="html"><text><![CDATA[html]]></text></element>
pugi::xml_node AppendHtml(pugi::xml_node parent, const char* element, const std::string& html) {
  pugi::xml_node node = parent.append_child(element);
  node.append_attribute("format") = "html";
  node.append_child("text").append_child(pugi::node_cdata).set_value(html.c_str());
  return node;
}

}  // namespace

void AppendClozeQuestion(pugi::xml_node quiz, Language language, ClozePlace place,
                         const SetExercise& exercise, std::span<const std::uint8_t> png) {
  pugi::xml_node question = quiz.append_child("question");
  question.append_attribute("type") = "cloze";
  const std::string name = Say(
      Message::cloze_name, language,
      {KindTitle(exercise.exercise.kind, language), VariantNumber(place.variant, place.variants)});
  question.append_child("name").append_child("text").text().set(name.c_str());
  pugi::xml_node text = AppendHtml(question, "questiontext", QuestionText(language, exercise));
  // The file is a child of <questiontext>, beside its <text>, because Moodle looks up
  // @@PLUGINFILE@@ names among the files of the element that uses them. The path "/" matches the
  // image's address, which has no folder.
  pugi::xml_node file = text.append_child("file");
  file.append_attribute("name") = exercise.picture.c_str();
  file.append_attribute("path") = "/";
  file.append_attribute("encoding") = "base64";
  file.text().set(Base64(png).c_str());
  AppendHtml(question, "generalfeedback", GeneralFeedback(language, exercise));
  question.append_child("penalty").text().set(kPenalty);
  // 0 leaves the question visible in the question bank.
  question.append_child("hidden").text().set("0");
}

}  // namespace morvane
