// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/key_pages.h"

#include <string>
#include <vector>

#include "exercises/answer_box.h"
#include "exercises/answers.h"
#include "exercises/exercise_texts.h"
#include "worksheet/page_layout.h"
#include "worksheet/same_set_options.h"

namespace morvane {

namespace {

// Lays out the detailed key: DrawKey feeds each variant to a KeyLayout, which turns an exercise
// into lines of text, adds up their heights and opens a new page where the block would pass the
// bottom margin. Between exercises it carries the baseline of the last line drawn and whether a
// page is open. Text goes through PlaceText, which mirrors it in a right-to-left document. The
// layout must be closed at the end, since a page is otherwise ended only when the next one starts.
constexpr TextStyle kExerciseStyle{Face::Bold, 10.5};
constexpr TextStyle kAnswerStyle{Face::Regular, 10.5};
// The last field keeps the command reading left to right in a right-to-left document too;
// PlaceText then leaves its x unmirrored.
constexpr TextStyle kCommandStyle{Face::Mono, 7.5, clBlack, true};
constexpr double kVariantHeight = 22;
constexpr double kExerciseHeight = 16;
constexpr double kAnswerHeight = 14;
constexpr double kCommandHeight = 10;
constexpr double kExerciseGap = 8;
constexpr double kIndent = 14;
constexpr std::string_view kContinuation = " \\";
constexpr std::string_view kContinuationIndent = "    ";

// "Réponses acceptées : T = 4 ± 0,2 ms ; f = 250 ± 13,9 Hz": the ranges the bank and the practice
// page accept, for marking the sheets alike.
std::string AcceptedLine(const Exercise& exercise, const WorksheetRequest& request) {
  std::string ranges;
  const std::vector<Answer> answers = Answers(exercise);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (i > 0) ranges += Text(Message::list_group, request.language);
    ranges += AcceptedRange(BoxFor(exercise, answers[i], request.tolerance), request.language);
  }
  return Say(Message::key_accepted, request.language, {ranges});
}

// The command as a shell reads it, broken between an option and the next into lines that fit,
// each but the last ending in a backslash.
std::vector<std::string> CommandLines(PdfDocument& document, const std::vector<std::string>& words,
                                      double width) {
  std::vector<std::string> groups;
  for (const std::string& word : words) {
    // A word without a leading dash counts as the value of the option before it and stays on its
    // line: "--seed" and "5" make the one group "--seed 5". The first word opens a group whatever
    // it is, so that back() has one to add to.
    if (groups.empty() || word.starts_with("-")) {
      groups.push_back(word);
    } else {
      groups.back() += " " + word;
    }
  }
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& group : groups) {
    const std::string longer = line.empty() ? group : line + " " + group;
    // The backslash is measured with every candidate, the last group included, so a line still
    // fits when another has to follow it. A group too wide by itself is kept whole.
    if (!line.empty() &&
        document.Width(longer + std::string(kContinuation), kCommandStyle) > width) {
      lines.push_back(line + std::string(kContinuation));
      line = std::string(kContinuationIndent) + group;
    } else {
      line = longer;
    }
  }
  lines.push_back(line);
  return lines;
}

class KeyLayout {
public:
  KeyLayout(PdfDocument& document, const WorksheetRequest& request)
      : document_(document), request_(request) {}

  void Variant(std::size_t number, const std::vector<SetExercise>& exercises) {
    bool first = true;
    std::size_t exercise_number = 0;
    for (const SetExercise& exercise : exercises) {
      const std::vector<std::string> answers = KeyLines(exercise.exercise, request_.language);
      const std::vector<std::string> command =
          CommandLines(document_, exercise.command, kTextWidth - kIndent);
      // This sum must match what is drawn below, or a block could run past the margin; the 2
      // stands for the accepted ranges and the redraw note. A variant's first exercise with two
      // answers and one command line takes 22 + 16 + 14 × 4 + 10 + 8 = 112 points. Counting the
      // variant's heading here keeps it on the page of its first exercise.
      const double height = (first ? kVariantHeight : 0) + kExerciseHeight +
                            kAnswerHeight * static_cast<double>(answers.size() + 2) +
                            kCommandHeight * static_cast<double>(command.size()) + kExerciseGap;
      Reserve(height);
      if (first) {
        Line(kLeftMargin, kVariantHeight,
             Say(Message::sheet_variant_number, request_.language, {std::to_string(number)}),
             kHeadingStyle);
        first = false;
      }
      Line(kLeftMargin, kExerciseHeight,
           Say(Message::sheet_exercise_title, request_.language,
               {std::to_string(++exercise_number),
                KindTitle(exercise.exercise.kind, request_.language)}),
           kExerciseStyle);
      for (const std::string& answer : answers) {
        Line(kLeftMargin + kIndent, kAnswerHeight, answer, kAnswerStyle);
      }
      Line(kLeftMargin + kIndent, kAnswerHeight, AcceptedLine(exercise.exercise, request_),
           kFootStyle);
      Line(kLeftMargin + kIndent, kAnswerHeight,
           std::string(Text(Message::sheet_redraw, request_.language)), kFootStyle);
      for (const std::string& line : command) {
        Line(kLeftMargin + kIndent, kCommandHeight, line, kCommandStyle);
      }
      baseline_ += kExerciseGap;
    }
  }

  // To be called once, after the last variant: the flag stays set, so a second call would end
  // another page. With nothing drawn, no page is ended.
  void Close() {
    if (page_open_) document_.EndPage();
  }

private:
  void Reserve(double height) {
    if (page_open_ && baseline_ + height <= kBottomMargin) return;
    Close();
    DrawKeyPageHeader(document_, request_);
    page_open_ = true;
    // Line adds its height before it draws, so the start lies above the content's top: an exercise
    // title lands at 102 + 16 = 118, a variant's heading at 102 + 22 = 124.
    baseline_ = kContentTop - kExerciseHeight;
  }

  void Line(double x, double height, const std::string& text, const TextStyle& style) {
    baseline_ += height;
    PlaceText(document_, x, baseline_, text, style);
  }

  PdfDocument& document_;
  const WorksheetRequest& request_;
  bool page_open_ = false;
  double baseline_ = 0;
};

}  // namespace

void DrawKeyPageHeader(PdfDocument& document, const WorksheetRequest& request) {
  DrawPageHeader(document, KeyHeaderTitle(request), "", KeyHeaderSubtitle(request),
                 request.class_name);
}

std::string KeyHeaderTitle(const WorksheetRequest& request) {
  return Say(Message::sheet_key_title, request.language, {request.title});
}

// "Variantes 1 à 35 ; la même série : --seed 1700000000": which variants the key holds, and the
// options that draw the very same set again.
std::string KeyHeaderSubtitle(const WorksheetRequest& request) {
  const Language language = request.language;
  const std::string again = SameSetOptions(request);
  if (request.variants == 1) return Say(Message::sheet_key_one_variant, language, {again});
  return Say(Message::sheet_key_variants, language, {std::to_string(request.variants), again});
}

void DrawKey(PdfDocument& document, const WorksheetRequest& request, const ClassSet& set) {
  KeyLayout layout(document, request);
  for (std::size_t v = 0; v < set.size(); ++v) layout.Variant(v + 1, set[v]);
  layout.Close();
}

}  // namespace morvane
