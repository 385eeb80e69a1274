// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/student_page.h"

#include <algorithm>
#include <string>

#include "exercises/exercise_texts.h"
#include "exercises/readings.h"
#include "render/canvas.h"
#include "worksheet/page_layout.h"

namespace morvane {

namespace {

constexpr double kFooterBaseline = PdfDocument::kPageHeight - 28;
constexpr Colour kAnswerLineColour = 0xA0A0A0;

// One exercise a page: the oscillogram at the size its pixels have on a 96 dpi screen, as the
// picture files record (its pixels are the enlarged picture's, three or more to a screen
// pixel), the legends on one line under it, the questions under them with three lines each.
namespace whole_page {
constexpr double kPictureWidth = Canvas::kWidth * 72.0 / 96.0;
constexpr double kPictureTop = 18;      // below the exercise's heading
constexpr double kLegendBaseline = 22;  // below the picture
constexpr double kQuestionsTop = 34;    // below the legends
constexpr double kLegendGap = 28;
constexpr double kLineHeight = 15;
constexpr int kAnswerLines = 3;
constexpr double kAnswerLineSpacing = 26;
}  // namespace whole_page

// Two or three a page: the oscillogram narrower, on the left, its legends on two lines under
// it, the questions in a column on its right with as many lines to answer as the room gives.
namespace shared_page {
constexpr double kPictureWidth = 280;
constexpr double kPictureTop = 10;
constexpr double kLegendSpacing = 13;
constexpr double kLegendGap = 18;
constexpr double kColumnGap = 16;
constexpr double kSlotGap = 10;  // between an exercise's last line and the next heading
constexpr TextStyle kTextStyle{Face::Regular, 10};
constexpr double kLineHeight = 12.5;
constexpr double kAnswerLineSpacing = 19;
constexpr int kMaxAnswerLines = 4;
}  // namespace shared_page

double PictureHeight(double width) { return width * Canvas::kHeight / Canvas::kWidth; }

std::string ChannelLegend(Language language, const Exercise& exercise, std::size_t i) {
  return Say(Message::sheet_channel_legend, language,
             {std::to_string(i + 1), GainLabel(exercise.traces[i])});
}

std::string TimeBaseLegend(Language language, const Exercise& exercise) {
  return Say(Message::sheet_time_base_legend, language, {TimeBaseLabel(exercise)});
}

TextStyle ChannelStyle(const TextStyle& style, std::size_t i) {
  return {style.face, style.points, ChannelColour(static_cast<int>(i) + 1)};
}

void DrawHeading(PdfDocument& document, Language language, const PrintedExercise& printed,
                 double baseline) {
  PlaceText(document, kLeftMargin, baseline,
            Say(Message::sheet_exercise_title, language,
                {std::to_string(printed.number), KindTitle(printed.exercise.kind, language)}),
            kHeadingStyle);
}

struct Legend {
  std::string text;
  TextStyle style;
};

// The legends side by side from `left`, `gap` apart, a legend that would pass `right` starting
// the next line, `spacing` lower (a language's longer words take two lines); the baseline of
// the last line.
double DrawLegends(PdfDocument& document, const std::vector<Legend>& legends, double left,
                   double right, double baseline, double spacing, double gap) {
  double x = left;
  for (const Legend& legend : legends) {
    const double width = document.Width(legend.text, legend.style);
    if (x > left && x + width > right) {
      x = left;
      baseline += spacing;
    }
    PlaceText(document, x, baseline, legend.text, legend.style);
    x += width + gap;
  }
  return baseline;
}

std::vector<Legend> ChannelLegends(Language language, const Exercise& exercise,
                                   const TextStyle& style) {
  std::vector<Legend> legends;
  for (std::size_t i = 0; i < exercise.traces.size(); ++i)
    legends.push_back({ChannelLegend(language, exercise, i), ChannelStyle(style, i)});
  return legends;
}

void DrawWholePage(PdfDocument& document, Language language, const PrintedExercise& printed) {
  using namespace whole_page;
  DrawHeading(document, language, printed, kContentTop);
  const double picture_top = kContentTop + kPictureTop;
  document.Picture(printed.picture, (PdfDocument::kPageWidth - kPictureWidth) / 2, picture_top,
                   kPictureWidth);
  // The channels' legends, then the time base's, on one line where they fit.
  std::vector<Legend> legends = ChannelLegends(language, printed.exercise, kBodyStyle);
  legends.push_back({TimeBaseLegend(language, printed.exercise), kBodyStyle});
  const double legend_baseline = DrawLegends(
      document, legends, kLeftMargin, kRightMargin,
      picture_top + PictureHeight(kPictureWidth) + kLegendBaseline, kLineHeight, kLegendGap);
  double baseline = legend_baseline + kQuestionsTop;
  int number = 0;
  for (const std::string& question : Questions(printed.exercise.kind, language)) {
    const std::string text = std::to_string(++number) + ". " + question;
    for (const std::string& line : document.Wrap(text, kBodyStyle, kTextWidth)) {
      PlaceText(document, kLeftMargin, baseline, line, kBodyStyle);
      baseline += kLineHeight;
    }
    for (int i = 0; i < kAnswerLines; ++i) {
      baseline += kAnswerLineSpacing;
      PlaceRule(document, kLeftMargin, kRightMargin, baseline - kLineHeight, 0.5,
                kAnswerLineColour);
    }
    baseline += kLineHeight;
  }
}

// The exercise in the band from the heading's baseline `top` to `bottom`.
void DrawInBand(PdfDocument& document, Language language, const PrintedExercise& printed,
                double top, double bottom) {
  using namespace shared_page;
  DrawHeading(document, language, printed, top);
  const double picture_top = top + kPictureTop;
  document.Picture(printed.picture, PlacedX(document, kLeftMargin, kPictureWidth), picture_top,
                   kPictureWidth);
  // The channels' legends under the picture and within its width, the time base's under them.
  const double legend_baseline = DrawLegends(
      document, ChannelLegends(language, printed.exercise, kTextStyle), kLeftMargin,
      kLeftMargin + kPictureWidth, picture_top + PictureHeight(kPictureWidth) + kLegendSpacing,
      kLegendSpacing, kLegendGap);
  PlaceText(document, kLeftMargin, legend_baseline + kLegendSpacing,
            TimeBaseLegend(language, printed.exercise), kTextStyle);

  const double column_left = kLeftMargin + kPictureWidth + kColumnGap;
  const double column_width = kRightMargin - column_left;
  std::vector<std::vector<std::string>> questions;
  std::size_t text_lines = 0;
  for (const std::string& question : Questions(printed.exercise.kind, language)) {
    questions.push_back(document.Wrap(std::to_string(questions.size() + 1) + ". " + question,
                                      kTextStyle, column_width));
    text_lines += questions.back().size();
  }
  // The room left under the questions' text, shared out as lines to write on.
  const double room = bottom - kSlotGap - picture_top - kLineHeight * double(text_lines);
  const int answer_lines = std::clamp(
      static_cast<int>(room / (kAnswerLineSpacing * double(questions.size()))), 1, kMaxAnswerLines);
  double baseline = picture_top + kLineHeight - 3;
  for (const std::vector<std::string>& lines : questions) {
    for (const std::string& line : lines) {
      PlaceText(document, column_left, baseline, line, kTextStyle);
      baseline += kLineHeight;
    }
    for (int i = 0; i < answer_lines; ++i) {
      baseline += kAnswerLineSpacing;
      PlaceRule(document, column_left, kRightMargin, baseline - kLineHeight, 0.5,
                kAnswerLineColour);
    }
  }
}

}  // namespace

std::string StudentHeaderRight(const WorksheetRequest& request, std::size_t variant) {
  return Say(Message::sheet_variant_number, request.language, {std::to_string(variant)});
}

std::string StudentHeaderSubtitle(Language language) {
  return std::string(Text(Message::sheet_name, language)) + " ______________________________";
}

void DrawStudentPage(PdfDocument& document, const WorksheetRequest& request, PagePlace place,
                     std::span<const PrintedExercise> exercises, std::size_t bands) {
  const Language language = request.language;
  DrawPageHeader(document, request.title, StudentHeaderRight(request, place.variant),
                 StudentHeaderSubtitle(language), request.class_name);
  if (bands == 1) {
    DrawWholePage(document, language, exercises.front());
  } else {
    const double band = (kBottomMargin - kContentTop) / double(bands);
    for (std::size_t i = 0; i < exercises.size(); ++i) {
      const double top = kContentTop + band * double(i);
      DrawInBand(document, language, exercises[i], top, top + band);
    }
  }
  const std::string footer = Say(Message::sheet_footer, language,
                                 {StudentHeaderRight(request, place.variant),
                                  std::to_string(place.page), std::to_string(place.pages)});
  document.Text((PdfDocument::kPageWidth - document.Width(footer, kFootStyle)) / 2, kFooterBaseline,
                footer, kFootStyle);
  document.EndPage();
}

}  // namespace morvane
