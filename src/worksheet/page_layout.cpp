// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/page_layout.h"

namespace morvane {

namespace {

// Places text, rules and the two-line page header, turning left-to-right layout coordinates into
// the document's own direction. Callers always give x as if lines started at the left; PlacedX
// does the mirroring for PlaceText and PlaceRule, and DrawPageHeader builds on those two.
constexpr double kTitleBaseline = 62;
constexpr double kSubtitleBaseline = 84;
constexpr double kRuleY = 94;
constexpr double kGap = 18;  // the least room between a left and a right text

}  // namespace

double PlacedX(const PdfDocument& document, double x, double width) {
  if (document.Direction() == TextDirection::LeftToRight) return x;
  // The mirrored thing's right edge lies as far from the right as x was from the left: on a page
  // 600 wide, x = 50 and width 100 give 450, ending at 550.
  return PdfDocument::kPageWidth - x - width;
}

void PlaceText(PdfDocument& document, double x, double baseline, std::string_view text,
               const TextStyle& style) {
  // Where it is not mirrored, the text goes from x as it always has, with no width to measure.
  if (document.Direction() == TextDirection::LeftToRight || style.always_left_to_right) {
    document.Text(x, baseline, text, style);
  } else {
    document.Text(PlacedX(document, x, document.Width(text, style)), baseline, text, style);
  }
}

void PlaceRule(PdfDocument& document, double x0, double x1, double y, double thickness,
               Colour colour) {
  const double left = PlacedX(document, x0, x1 - x0);
  document.Rule(left, left + (x1 - x0), y, thickness, colour);
}

void DrawPageHeader(PdfDocument& document, const std::string& title, const std::string& right_title,
                    const std::string& subtitle, const std::string& right_subtitle) {
  PlaceText(document, kLeftMargin, kTitleBaseline, title, kTitleStyle);
  // Set to end at the right margin; when mirrored, the width cancels out and the text starts at
  // the left margin.
  PlaceText(document, kRightMargin - document.Width(right_title, kHeadingStyle), kTitleBaseline,
            right_title, kHeadingStyle);
  PlaceText(document, kLeftMargin, kSubtitleBaseline, subtitle, kSubtitleStyle);
  PlaceText(document, kRightMargin - document.Width(right_subtitle, kSubtitleStyle),
            kSubtitleBaseline, right_subtitle, kSubtitleStyle);
  PlaceRule(document, kLeftMargin, kRightMargin, kRuleY, 0.8, clBlack);
}

bool HeaderFits(PdfDocument& document, const std::string& title, const std::string& right_title,
                const std::string& subtitle, const std::string& right_subtitle) {
  // Must measure in the styles DrawPageHeader draws with. The gap is asked for even beside an
  // empty right text.
  return document.Width(title, kTitleStyle) + kGap + document.Width(right_title, kHeadingStyle) <=
             kTextWidth &&
         document.Width(subtitle, kSubtitleStyle) + kGap +
                 document.Width(right_subtitle, kSubtitleStyle) <=
             kTextWidth;
}

}  // namespace morvane
