// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/graticule.h"

#include "render/picture_geometry.h"

namespace morvane {

namespace {

// Style 1's dots: every fifth pixel along the division rows, every fourth along the division
// columns (from five rows inside the frame, so that all fall on odd rows), every second along
// the vertical centre axis.
constexpr int kRowDotPitch = 5;
constexpr int kColumnDotPitch = 4;
constexpr int kColumnDotInset = 5;
constexpr int kCentreColumnDotPitch = 2;

// Style 1's ticks: across, every fifth of a division, 5 pixels long, 9 on the division
// columns; down, every quarter division of the scale, 5 pixels long, 11 on the division rows.
constexpr int kAcrossTickPitch = kDivisionWidth / 5;
constexpr int kDownTickPitch = kDivisionHeight / 4;
constexpr int kMinorTickReach = 2;
constexpr int kAcrossMajorTickReach = 4;
constexpr int kDownMajorTickReach = 5;

void SetGraticulePen(Canvas& canvas) {
  canvas.SetPenColour(clBlack);
  canvas.SetPenWidth(1);
}

void Line(Canvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

// The end points are excluded, so the lines reach x 499 and y 274 and the corners close.
void TopEdge(Canvas& canvas) { Line(canvas, kScreenLeft, kScreenTop, kScreenRight, kScreenTop); }
void BottomEdge(Canvas& canvas) {
  Line(canvas, kScreenLeft, kScreenBottom, kScreenRight, kScreenBottom);
}
void LeftEdge(Canvas& canvas) {
  Line(canvas, kScreenLeft, kScreenTop, kScreenLeft, kScreenBottom + 1);
}
void RightEdge(Canvas& canvas) {
  Line(canvas, kScreenRight, kScreenTop, kScreenRight, kScreenBottom + 1);
}

void DottedRow(Canvas& canvas, int y) {
  for (int x = kScreenLeft; x <= kScreenRight; x += kRowDotPitch) canvas.SetPixel(x, y, clBlack);
}

void DottedColumn(Canvas& canvas, int x, int first_y, int last_y, int step) {
  for (int y = first_y; y <= last_y; y += step) canvas.SetPixel(x, y, clBlack);
}

void DotRun(Canvas& canvas, int x0, int x1, int y0, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) canvas.SetPixel(x, y, clBlack);
  }
}

}  // namespace

void DrawGridOff(Canvas& canvas) {
  SetGraticulePen(canvas);
  TopEdge(canvas);
  BottomEdge(canvas);
  LeftEdge(canvas);
  RightEdge(canvas);
}

void DrawGrid2(Canvas& canvas) {
  SetGraticulePen(canvas);
  TopEdge(canvas);
  for (int y = kFirstInnerDivisionRow; y <= kLastInnerDivisionRow; y += kDivisionHeight) {
    Line(canvas, kScreenLeft, y, kScreenRight, y);
  }
  BottomEdge(canvas);
  for (int x = kScreenLeft; x <= kScreenRight; x += kDivisionWidth) {
    Line(canvas, x, kScreenTop, x, kScreenBottom + 1);
  }
}

void DrawGrid1(Canvas& canvas) {
  SetGraticulePen(canvas);
  TopEdge(canvas);
  for (int y = kFirstInnerDivisionRow; y <= kCentreRow; y += kDivisionHeight) DottedRow(canvas, y);
  for (int x = kScreenLeft + kAcrossTickPitch; x < kScreenRight; x += kAcrossTickPitch) {
    DotRun(canvas, x, x, kCentreRow - kMinorTickReach, kCentreRow + kMinorTickReach);
  }
  for (int x = kScreenLeft + kDivisionWidth; x < kScreenRight; x += kDivisionWidth) {
    DotRun(canvas, x, x, kCentreRow - kAcrossMajorTickReach, kCentreRow + kAcrossMajorTickReach);
  }
  for (int y = kCentreRow + kDivisionHeight; y <= kLastInnerDivisionRow; y += kDivisionHeight) {
    DottedRow(canvas, y);
  }
  BottomEdge(canvas);
  LeftEdge(canvas);
  for (int x = kScreenLeft + kDivisionWidth; x < kScreenRight; x += kDivisionWidth) {
    DottedColumn(canvas, x, kScreenTop + kColumnDotInset, kScreenBottom - kColumnDotInset,
                 kColumnDotPitch);
  }
  DottedColumn(canvas, kCentreColumn, kScreenTop + 1, kScreenBottom - 1, kCentreColumnDotPitch);
  // The scale's quarter divisions: rows 19 + 8 k, every fourth on a division row.
  for (int y = kScreenTop - 1 + kDownTickPitch; y < kScreenBottom; y += kDownTickPitch) {
    DotRun(canvas, kCentreColumn - kMinorTickReach, kCentreColumn + kMinorTickReach, y, y);
  }
  for (int y = kFirstInnerDivisionRow; y <= kLastInnerDivisionRow; y += kDivisionHeight) {
    DotRun(canvas, kCentreColumn - kDownMajorTickReach, kCentreColumn + kDownMajorTickReach, y, y);
  }
  RightEdge(canvas);
}

}  // namespace morvane
