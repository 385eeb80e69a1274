// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/question_bank.h"

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "exercises/exercise_texts.h"
#include "settings/usage_error.h"
#include "worksheet/class_set.h"
#include "worksheet/html_fragment.h"
#include "worksheet/reading_question.h"
#include "worksheet/same_set_options.h"
#include "worksheet/screen_picture.h"
#include "worksheet/xml_bytes.h"

namespace morvane {

namespace {

// The longest name Moodle keeps for a category, in characters.
constexpr std::size_t kLongestCategoryName = 255;

// Counts the bytes that do not continue a character (10xxxxxx): "é" is C3 A9, two bytes but one
// character. Expects valid UTF-8.
std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  return count;
}

// A name in a category path, where "/" separates names: Moodle reads "//" as a "/" of the name,
// and trims the blanks around each name, which keeps a "/" at either end apart from the next.
std::string PathName(std::string_view name) {
  if (name.find_first_not_of(' ') == std::string_view::npos) {
    throw UsageError(Message::usage_bank_no_category);
  }
  if (Characters(name) > kLongestCategoryName) {
    throw UsageError(Message::usage_bank_long_category,
                     {ShownAsData(name), std::to_string(kLongestCategoryName)});
  }
  std::string escaped;
  for (const char c : name) escaped += c == '/' ? std::string("//") : std::string(1, c);
  if (escaped.starts_with('/')) escaped.insert(0, " ");
  if (escaped.ends_with('/')) escaped += ' ';
  return escaped;
}

std::string TopCategory(const WorksheetRequest& request) {
  return "$course$/top/" + PathName(SetTitle(request));
}

// <question type="category">: the questions after it go into that category, made as needed,
// with `info` as its text where there is one.
void AppendCategory(pugi::xml_node quiz, const std::string& path, const std::string& info = {}) {
  pugi::xml_node question = quiz.append_child("question");
  question.append_attribute("type") = "category";
  question.append_child("category").append_child("text").text().set(path.c_str());
  if (info.empty()) return;
  pugi::xml_node text = question.append_child("info");
  text.append_attribute("format") = "html";
  text.append_child("text").text().set(info.c_str());
}

// The kind's commands, a paragraph a variant: teachers alone see a category's text.
std::string RedrawCommands(Language language, const ClassSet& set, std::size_t k) {
  HtmlFragment html;
  AppendElement(html.Root(), "p", Text(Message::bank_redrawn, language));
  for (std::size_t v = 0; v < set.size(); ++v) {
    pugi::xml_node line = AppendElement(
        html.Root(), "p",
        Say(Message::bank_variant_command, language, {VariantNumber(v + 1, set.size())}) + " ");
    std::string command;
    for (const std::string& word : set[v][k].command)
      command += (command.empty() ? "" : " ") + word;
    AppendElement(line, "code", command);
  }
  return html.Text();
}

}  // namespace

std::vector<std::uint8_t> MakeQuestionBank(const WorksheetRequest& request) {
  const ClassSet set = DrawClassSet(request, kScreenScale);
  pugi::xml_document document;
  DeclareXml(document);
  pugi::xml_node quiz = document.append_child("quiz");

  const std::string top = TopCategory(request);
  const std::string about = Say(Message::bank_about, request.language,
                                {SameSetOptions(request) + OwnExerciseOptions(request)});
  AppendCategory(quiz, top, about);

  for (std::size_t k = 0; k < set.front().size(); ++k) {
    const std::string kind =
        top + "/" + PathName(SetExerciseTitle(set.front()[k], request.language));
    AppendCategory(quiz, kind, RedrawCommands(request.language, set, k));
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const std::vector<SetExercise>& variant : set) pictures.push_back(ScreenPng(variant[k]));
    const std::vector<BankReading> readings = BankReadings(set.front()[k].exercise);
    for (std::size_t r = 0; r < readings.size(); ++r) {
      AppendCategory(quiz, kind + "/" +
                               PathName(ReadingCategoryName(set.front()[k].exercise, r + 1,
                                                            readings[r], request.language)));
      for (std::size_t v = 0; v < set.size(); ++v) {
        AppendReadingQuestion(quiz, request.language, request.tolerance,
                              {v + 1, set.size(), static_cast<std::int64_t>(request.seed)},
                              set[v][k], readings[r], pictures[v]);
      }
    }
  }
  return XmlBytes(document);
}

}  // namespace morvane
