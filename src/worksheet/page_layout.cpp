// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/page_layout.h"

namespace morvane {

namespace {

// Draws the two-line header of a page and tells beforehand whether its texts fit. The heights are
// points from the page's top, growing downwards, and the rule at 94 stays above kContentTop, 118.
// DrawPageHeader checks no widths, so texts that HeaderFits refuses would run into each other.
constexpr double kTitleBaseline = 62;
constexpr double kSubtitleBaseline = 84;
constexpr double kRuleY = 94;
constexpr double kGap = 18;  // the least room between a left and a right text

}  // namespace

void DrawPageHeader(PdfDocument& document, const std::string& title, const std::string& right_title,
                    const std::string& subtitle, const std::string& right_subtitle) {
  // Text() takes a left edge, so a right text starts at the right margin less its own width.
  document.Text(kLeftMargin, kTitleBaseline, title, kTitleStyle);
  document.Text(kRightMargin - document.Width(right_title, kHeadingStyle), kTitleBaseline,
                right_title, kHeadingStyle);
  document.Text(kLeftMargin, kSubtitleBaseline, subtitle, kSubtitleStyle);
  document.Text(kRightMargin - document.Width(right_subtitle, kSubtitleStyle), kSubtitleBaseline,
                right_subtitle, kSubtitleStyle);
  document.Rule(kLeftMargin, kRightMargin, kRuleY, 0.8, clBlack);
}

bool HeaderFits(PdfDocument& document, const std::string& title, const std::string& right_title,
                const std::string& subtitle, const std::string& right_subtitle) {
  // Measured in the styles DrawPageHeader uses; a change there belongs here too. An empty right
  // text still costs the gap: the left one may take 481.88 - 18 = 463.88 points.
  return document.Width(title, kTitleStyle) + kGap + document.Width(right_title, kHeadingStyle) <=
             kTextWidth &&
         document.Width(subtitle, kSubtitleStyle) + kGap +
                 document.Width(right_subtitle, kSubtitleStyle) <=
             kTextWidth;
}

}  // namespace morvane
