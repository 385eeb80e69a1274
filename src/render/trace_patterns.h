// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "render/canvas.h"

// Traces that a black-and-white copy tells apart: channel 1 solid, channel 2 dashed, channel 3
// dotted, channel 4 dash-dotted, measured along the curve; and each active channel's number
// written beside its trace. For printed pictures only: the window never draws them.

namespace morvane {

// While on, PlotChannelTrace draws each channel with its pattern.
void UseTracePatterns(bool on);
bool TracePatternsInUse();

// Lengths in pixels along the trace, drawn and skipped in turn; empty for a solid trace.
std::span<const int> TracePattern(int ch);

// The math channel's: dash, dot, dot.
std::span<const int> MathTracePattern();

// Stands for the math channel among DrawTraceNumbers' channels: named M, in its colour.
inline constexpr int kMathTrace = 5;

// Writes each active channel's number beside its trace, in its colour on a white cell, where
// no trace crosses the cell: the first such place from the left, above or below the curve.
// `rows[k]` holds the picture row of each sample of the k-th of `channels`.
void DrawTraceNumbers(Canvas& canvas, std::span<const int> channels,
                      std::span<const std::vector<int>> rows);

// Draws a polyline with a channel's pattern: each segment is cut where the pattern turns, the
// kept pieces drawn with the canvas's pen.
class PatternedPen {
public:
  PatternedPen(Canvas& canvas, std::span<const int> pattern);
  void MoveTo(Point point) { position_ = point; }
  void LineTo(Point end);
  // Whether the point where the pattern now stands is drawn: for dots.
  bool Drawing() const { return drawing_; }
  // Moves along the pattern by the distance to `point` without drawing: for dots.
  void Advance(Point point);

private:
  void Walk(Point end, bool draw);

  Canvas& canvas_;
  std::span<const int> pattern_;
  Point position_{0, 0};
  bool started_ = false;
  std::size_t element_ = 0;
  double left_ = 0;  // of the pattern's current element
  bool drawing_ = true;
};

}  // namespace morvane
