#include "render/graticule.h"

namespace morvane {

namespace {

constexpr int kScreenLeft = 0;
constexpr int kScreenRight = 500;
constexpr int kScreenTop = 20;
constexpr int kScreenBottom = 274;
constexpr int kCentreRow = 147;
constexpr int kCentreColumn = 250;

void SetGraticulePen(Canvas& canvas) {
  canvas.SetPenColour(clBlack);
  canvas.SetPenWidth(1);
}

void Line(Canvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

// The end points are excluded, so the lines reach x 499 and y 274 and the corners close.
void TopEdge(Canvas& canvas) { Line(canvas, 0, kScreenTop, kScreenRight, kScreenTop); }
void BottomEdge(Canvas& canvas) { Line(canvas, 0, kScreenBottom, kScreenRight, kScreenBottom); }
void LeftEdge(Canvas& canvas) { Line(canvas, 0, kScreenTop, 0, kScreenBottom + 1); }
void RightEdge(Canvas& canvas) {
  Line(canvas, kScreenRight, kScreenTop, kScreenRight, kScreenBottom + 1);
}

void DottedRow(Canvas& canvas, int y) {
  for (int x = kScreenLeft; x <= kScreenRight; x += 5) canvas.SetPixel(x, y, clBlack);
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
  for (const int y : {20, 51, 83, 115, 147, 179, 211, 243, 274}) {
    Line(canvas, kScreenLeft, y, kScreenRight, y);
  }
  for (int x = kScreenLeft; x <= kScreenRight; x += 50) {
    Line(canvas, x, kScreenTop, x, kScreenBottom + 1);
  }
}

void DrawGrid1(Canvas& canvas) {
  SetGraticulePen(canvas);
  TopEdge(canvas);
  for (const int y : {51, 83, 115, 147}) DottedRow(canvas, y);
  for (int x = 10; x <= 490; x += 10) DotRun(canvas, x, x, kCentreRow - 2, kCentreRow + 2);
  for (int x = 50; x <= 450; x += 50) DotRun(canvas, x, x, kCentreRow - 4, kCentreRow + 4);
  for (const int y : {179, 211, 243}) DottedRow(canvas, y);
  BottomEdge(canvas);
  LeftEdge(canvas);
  // The division columns start at row 25, so every one of their dots falls on an odd row.
  for (int x = 50; x <= 450; x += 50) DottedColumn(canvas, x, 25, 269, 4);
  DottedColumn(canvas, kCentreColumn, 21, 273, 2);
  for (int y = 27; y <= 267; y += 8) {
    DotRun(canvas, kCentreColumn - 2, kCentreColumn + 2, y, y);
  }
  for (int y = 51; y <= 243; y += 32) DotRun(canvas, kCentreColumn - 5, kCentreColumn + 5, y, y);
  RightEdge(canvas);
}

}  // namespace morvane
