// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the parts of the 541 x 285 picture lie, in picture pixels (x to the right, y down).

namespace morvane {

// The screen: a frame on these columns and rows, ten divisions across and eight down.
inline constexpr int kScreenLeft = 0;
inline constexpr int kScreenRight = 500;
inline constexpr int kScreenTop = 20;
inline constexpr int kScreenBottom = 274;
inline constexpr int kCentreColumn = 250;
inline constexpr int kCentreRow = 147;

inline constexpr int kDivisionWidth = 50;
inline constexpr int kDivisionHeight = 32;
inline constexpr int kDivisionsDown = 8;

// A trace puts its sample i on column i / 8: the 4008 samples of a sweep span 501 columns.
inline constexpr int kSamplesPerColumn = 8;

// The division rows between the frame's: 51 + 32 i, so that the first and last divisions
// are 31 pixels high.
inline constexpr int kFirstInnerDivisionRow = 51;
inline constexpr int kLastInnerDivisionRow = 243;

// A channel's values map onto a scale of eight divisions; its row y lies on picture row
// trunc(y - 0.5 + kScreenTop), so that its centre falls on the centre row.
inline constexpr int kScaleHeight = kDivisionsDown * kDivisionHeight;

// Above the screen the legend band, below it the bottom band, right of it the marker column,
// whose first column the markers' tips touch. The redraw whitens them as rectangles that
// exclude their right and bottom edges; the marker column's stops a row short of the
// picture's bottom and the whole picture's reaches past it, as they always have.
inline constexpr int kBandsRight = kScreenRight + 1;
inline constexpr int kBottomBandTop = kScreenBottom + 1;
inline constexpr int kBottomBandEnd = 285;
inline constexpr int kMarkerColumnLeft = kScreenRight + 1;
inline constexpr int kMarkerColumnEnd = 540;
inline constexpr int kMarkerColumnFillEnd = 284;
inline constexpr int kScreenFillEnd = 295;

// Each trace's first segment runs in from this column, far left of the picture, on the
// centre row.
inline constexpr int kTraceStartColumn = -10000;

}  // namespace morvane
