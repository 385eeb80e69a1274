// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "worksheet/pdf_document.h"

// Where things go on an A4 page, in points, and the header every page of a set starts with.
// The layout is written for lines that start at the left; in a right-to-left document every
// place mirrors about the page's middle, so that lines start at the right, and a picture moves
// with its place but is never turned round.

namespace morvane {

inline constexpr double kLeftMargin = 56.7;  // 2 cm
inline constexpr double kRightMargin = PdfDocument::kPageWidth - kLeftMargin;
inline constexpr double kTextWidth = kRightMargin - kLeftMargin;
inline constexpr double kBottomMargin = PdfDocument::kPageHeight - 42.5;

inline constexpr TextStyle kTitleStyle{Face::Bold, 15};
inline constexpr TextStyle kSubtitleStyle{Face::Regular, 12};
inline constexpr TextStyle kHeadingStyle{Face::Bold, 13};
inline constexpr TextStyle kBodyStyle{Face::Regular, 11};
inline constexpr TextStyle kFootStyle{Face::Regular, 9, 0x606060};

// Below the header's rule, where a page's content starts.
inline constexpr double kContentTop = 118;

// The page's x for what the layout puts from x, `width` wide.
double PlacedX(const PdfDocument& document, double x, double width);

// The text put from x: in a right-to-left document, it ends where x mirrors to, unless it
// always reads left to right.
void PlaceText(PdfDocument& document, double x, double baseline, std::string_view text,
               const TextStyle& style);

// The rule put from x0 to x1.
void PlaceRule(PdfDocument& document, double x0, double x1, double y, double thickness,
               Colour colour);

// The title and `right_title` on the first line, `subtitle` and `right_subtitle` on the second,
// then a rule.
void DrawPageHeader(PdfDocument& document, const std::string& title, const std::string& right_title,
                    const std::string& subtitle, const std::string& right_subtitle);

// Whether the header's lines fit the page's width with the widest texts beside them.
bool HeaderFits(PdfDocument& document, const std::string& title, const std::string& right_title,
                const std::string& subtitle, const std::string& right_subtitle);

}  // namespace morvane
