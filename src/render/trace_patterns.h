// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "render/canvas.h"
#include "render/patterned_pen.h"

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

}  // namespace morvane
