// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/student_page.h"

#include <string>

#include "exercises/exercise_texts.h"
#include "exercises/readings.h"
#include "render/canvas.h"
#include "worksheet/page_layout.h"

namespace morvane {

namespace {

// The oscillogram at the size its pixels have on a 96 dpi screen, as the picture files record;
// its pixels are the enlarged picture's, three or more to a screen pixel.
constexpr double kPictureWidth = Canvas::kWidth * 72.0 / 96.0;
constexpr double kPictureHeight = Canvas::kHeight * 72.0 / 96.0;
constexpr double kPictureTop = kContentTop + 18;
constexpr double kLegendBaseline = kPictureTop + kPictureHeight + 22;
constexpr double kQuestionsTop = kLegendBaseline + 34;
constexpr double kLineHeight = 15;
constexpr int kAnswerLines = 3;
constexpr double kAnswerLineSpacing = 26;
constexpr double kFooterBaseline = PdfDocument::kPageHeight - 28;
constexpr Colour kAnswerLineColour = 0xA0A0A0;

void DrawLegends(PdfDocument& document, Language language, const Exercise& exercise) {
  const std::string separator(kColon.In(language));
  double x = kLeftMargin;
  for (std::size_t i = 0; i < exercise.traces.size(); ++i) {
    const int ch = static_cast<int>(i) + 1;
    const TextStyle style{Face::Regular, kBodyStyle.points, ChannelColour(ch)};
    const std::string legend = std::string(kChannel.In(language)) + " " + std::to_string(ch) +
                               separator + std::string(GainLabel(exercise.traces[i])) + "/div";
    document.Text(x, kLegendBaseline, legend, style);
    x += document.Width(legend, style) + 28;
  }
  document.Text(x, kLegendBaseline,
                std::string(kTimeBase.In(language)) + separator +
                    std::string(TimeBaseLabel(exercise)) + "/div",
                kBodyStyle);
}

void DrawQuestions(PdfDocument& document, Language language, ExerciseKind kind) {
  double baseline = kQuestionsTop;
  int number = 0;
  for (const std::string& question : Questions(kind, language)) {
    const std::string text = std::to_string(++number) + ". " + question;
    for (const std::string& line : document.Wrap(text, kBodyStyle, kTextWidth)) {
      document.Text(kLeftMargin, baseline, line, kBodyStyle);
      baseline += kLineHeight;
    }
    for (int i = 0; i < kAnswerLines; ++i) {
      baseline += kAnswerLineSpacing;
      document.Rule(kLeftMargin, kRightMargin, baseline - kLineHeight, 0.5, kAnswerLineColour);
    }
    baseline += kLineHeight;
  }
}

}  // namespace

std::string StudentHeaderRight(const WorksheetRequest& request, std::size_t variant) {
  return std::string(kVariant.In(request.language)) + " " + std::to_string(variant);
}

std::string StudentHeaderSubtitle(Language language) {
  return std::string(kName.In(language)) + " ______________________________";
}

void DrawStudentPage(PdfDocument& document, const WorksheetRequest& request, PagePlace place,
                     const Exercise& exercise, const ScaledPicture& picture) {
  const Language language = request.language;
  DrawPageHeader(document, request.title, StudentHeaderRight(request, place.variant),
                 StudentHeaderSubtitle(language), request.class_name);
  document.Text(kLeftMargin, kContentTop,
                std::string(kExercise.In(language)) + " " + std::to_string(place.page) +
                    std::string(kColon.In(language)) + KindTitle(exercise.kind, language),
                kHeadingStyle);
  document.Picture(picture, (PdfDocument::kPageWidth - kPictureWidth) / 2, kPictureTop,
                   kPictureWidth);
  DrawLegends(document, language, exercise);
  DrawQuestions(document, language, exercise.kind);
  const std::string footer = StudentHeaderRight(request, place.variant) + " \u2014 " +
                             std::string(kPage.In(language)) + " " + std::to_string(place.page) +
                             "/" + std::to_string(place.pages);
  document.Text((PdfDocument::kPageWidth - document.Width(footer, kFootStyle)) / 2, kFooterBaseline,
                footer, kFootStyle);
  document.EndPage();
}

}  // namespace morvane
