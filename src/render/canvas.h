// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "render/bit_masks.h"
#include "render/colours.h"

// The 541 x 285 picture every drawing goes to. Operations accept any coordinates and clip
// to the picture; nothing outside it is ever written.

namespace morvane {

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

class Canvas {
public:
  static constexpr int kWidth = 541;
  static constexpr int kHeight = 285;

  Canvas();  // all white

  // Surface state: each stays as last set until set again.
  void SetBrushColour(Colour colour) { brush_colour_ = colour; }
  void SetPenColour(Colour colour) { pen_colour_ = colour; }
  void SetPenWidth(int width);  // 1..3
  void SetFontSize(int points) { font_points_ = points; }
  void SetFontColour(Colour colour) { font_colour_ = colour; }
  Colour BrushColour() const { return brush_colour_; }
  Colour PenColour() const { return pen_colour_; }
  int PenWidth() const { return pen_width_; }
  int FontSize() const { return font_points_; }
  Colour FontColour() const { return font_colour_; }
  Point PenPosition() const { return pen_position_; }

  // Covers x from left to right - 1 and y from top to bottom - 1 with the brush colour.
  void FillRect(int left, int top, int right, int bottom);

  // Inline, as a trace sets up to nine pixels a sample.
  void SetPixel(int x, int y, Colour colour) {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
    pixels_[static_cast<std::size_t>(y * kWidth + x)] = kOpaque | colour;
  }

  // SetPixel on the nine pixels from (x - 1, y - 1) to (x + 1, y + 1): a 3-pixel dot.
  void SetPixelsAround(int x, int y, Colour colour) { StampSquare(x, y, -1, 1, colour); }

  // The colour at (x, y), which must lie inside the picture.
  Colour Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * kWidth + x)] & 0xFFFFFFu;
  }

  void MoveTo(int x, int y) { pen_position_ = {x, y}; }

  // Draws from the pen position to (x, y), that end pixel excluded, and moves the pen there.
  // A 1-pixel line steps along its major axis and rounds the minor coordinate half up.
  // A wider pen stamps a square on every pixel of that line: columns and rows 0..+1 of it
  // for width 2, -1..+1 for width 3.
  void LineTo(int x, int y) {
    const Point from = pen_position_;
    const Point to{x, y};
    pen_position_ = to;
    switch (pen_width_) {
      case 2:
        Stamp<0, 1>(from, to);
        break;
      case 3:
        Stamp<-1, 1>(from, to);
        break;
      default:
        Stamp<0, 0>(from, to);
        break;
    }
  }

  // LineTo each point in turn, with the same pixels. A trace's polyline, whose lines are all
  // steps of a trace (see StampTraceStep), is drawn a column at a time: its steps start where
  // the one before ended and never go back a column, so the rows a 1-pixel line draws in a
  // column are one run, found from its ends, and with a wider pen each column's squares are
  // one run too, as neighbouring columns' runs meet within a row.
  void PolylineTo(std::span<const Point> points);

  // The text's cell with its top-left corner at (x, y), opaque in the brush colour, the
  // glyphs in the font colour; the pen moves to (x + text width, y).
  void TextOut(int x, int y, std::string_view utf8);

  // Row-major, kWidth pixels a row, each 0xFFRRGGBB.
  const std::uint32_t* Pixels() const { return pixels_.data(); }

private:
  static constexpr std::uint32_t kOpaque = 0xFF000000u;

  // Stamps the square [kLow, kHigh] x [kLow, kHigh] on each pixel of the 1-pixel line.
  template <int kLow, int kHigh>
  void Stamp(Point from, Point to) {
    if (!StampTraceStep<kLow, kHigh>(from, to)) StampLine(from, to, kLow, kHigh);
  }

  void StampLine(Point from, Point to, int low, int high);

  // Paints [low, high] x [low, high] around (x, y) in `colour`; a square wholly inside the
  // picture, as nearly all are, is written without testing each pixel. Inline, as every
  // 3-pixel dot is one.
  void StampSquare(int x, int y, int low, int high, Colour colour) {
    const bool inside = x + low >= 0 && x + high < kWidth && y + low >= 0 && y + high < kHeight;
    if (!inside) {
      for (int oy = low; oy <= high; ++oy) {
        for (int ox = low; ox <= high; ++ox) SetPixel(x + ox, y + oy, colour);
      }
      return;
    }
    const std::uint32_t value = kOpaque | colour;
    for (int oy = low; oy <= high; ++oy) {
      auto* row = &pixels_[static_cast<std::size_t>((y + oy) * kWidth + x)];
      for (int ox = low; ox <= high; ++ox) row[ox] = value;
    }
  }

  // A trace's segments join neighbouring samples: the same column or the next, a few rows
  // apart. Such a line is at most two vertical runs. They are worked out with masks, not
  // conditions, and written with no branch on the rows: a mispredicted branch here holds
  // the next sample back until this one's rows are known, which doubled the redraw. The
  // one branch left, into the next column or not, follows the sample number (one step in
  // eight), which is predicted. False, with nothing drawn, for any other line and for one
  // whose stamps might leave the picture.
  template <int kLow, int kHigh>
  bool StampTraceStep(Point from, Point to) {
    if (!IsTraceStep<kLow, kHigh>(from, to)) return false;
    const TraceStep step(from, to);
    StampRun<kLow, kHigh>(from.x, from.y, step.first_run, step.up);
    if (step.dx == 0) return true;
    StampRun<kLow, kHigh>(from.x + 1, step.second_start, step.second_run, step.up);
    return true;
  }

  // Whether the line is a trace's step whose stamps all stay inside the picture.
  template <int kLow, int kHigh>
  static bool IsTraceStep(Point from, Point to) {
    return from.x >= -kLow && to.x < kWidth - kHigh && to.x >= from.x && to.x - from.x <= 1 &&
           from.y >= -kLow && to.y >= -kLow && from.y < kHeight - kHigh && to.y < kHeight - kHigh;
  }

  // A trace step's 1-pixel line as at most two vertical runs: first_run rows of column
  // from.x from from.y on, then second_run rows of the next column from second_start on,
  // rising (up == -1) or falling (0).
  struct TraceStep {
    TraceStep(Point from, Point to) {
      using detail::MaskIf, detail::NegateIf, detail::Select, detail::SignMask;
      dx = to.x - from.x;
      const int dy = to.y - from.y;
      up = SignMask(dy);
      const int rows = NegateIf(up, dy);
      // Within a column the line is its |dy| rows. Into the next one it takes max(1, |dy|)
      // steps and crosses halfway, a half step rounding up into the next column.
      const int steps = rows + (dx & static_cast<int>(rows == 0));
      first_run = Select(MaskIf(dx == 1), (steps + 1) / 2, rows);
      second_start = from.y + NegateIf(up, first_run);
      second_run = steps - first_run;
    }
    int dx;
    int up;
    int first_run;
    int second_start;
    int second_run;
  };

  template <int kLow, int kHigh>
  void StampTraceColumns(std::span<const Point> points);

  // Stamps `count` pixels of column x from first_y on, rising (up == -1) or falling (0).
  // The few rows of a trace's step are written whatever their number: rows past the count
  // repeat the last one, and an empty run goes to the spare pixels past the picture.
  template <int kLow, int kHigh>
  void StampRun(int x, int first_y, int count, int up) {
    using detail::MaskIf, detail::Select;
    constexpr int kFixedRows = 3 + kHigh - kLow;
    const int has_rows = MaskIf(count != 0);
    const int top = first_y + Select(up, 1 - count, 0) + kLow;
    const int start = Select(has_rows, top * kWidth + x, kSpareStart);
    const int stride = Select(has_rows, kWidth, 0);
    const int last = Select(has_rows, count - 1 + kHigh - kLow, 0);
    std::uint32_t* const base = pixels_.data() + start;
    const std::uint32_t value = kOpaque | pen_colour_;
    for (int r = 0; r < kFixedRows; ++r) {
      std::uint32_t* const row = base + std::min(r, last) * stride;
      for (int ox = kLow; ox <= kHigh; ++ox) row[ox] = value;
    }
    for (int r = kFixedRows; r <= last; ++r) {
      std::uint32_t* const row = base + r * stride;
      for (int ox = kLow; ox <= kHigh; ++ox) row[ox] = value;
    }
  }

  // Three pixels past the picture take the writes of empty runs; columns -1..+1 of the
  // middle one.
  static constexpr int kSpareStart = kWidth * kHeight + 1;
  static constexpr int kSparePixels = 3;

  std::vector<std::uint32_t> pixels_;
  Colour brush_colour_ = clWhite;
  Colour pen_colour_ = clBlack;
  int pen_width_ = 1;
  int font_points_ = 8;
  Colour font_colour_ = clBlack;
  Point pen_position_ = {0, 0};
};

}  // namespace morvane
