// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "render/canvas.h"
#include "render/colours.h"
#include "render/row_mapping.h"

namespace morvane {

// Draws channel ch's 4008 samples in its colour, as a polyline (Vecteur) or as dots of
// size EpaisseurVecteur, the sweep starting `start` seconds after the origin (a trigger's
// edge). Throws ArithmeticFault on a fault of the arithmetic.
// With `kept`, its sample values are copied there once all are taken: the math channel's.
void PlotChannelTrace(Canvas& canvas, int ch, double start = 0,
                      std::vector<double>* kept = nullptr);

// Puts a sweep's 4008 values into its first argument and, as it goes, their count into its
// second, so that a fault leaves the count at the sample that faulted.
using FillValues = std::function<void(std::vector<double>&, int&)>;

// Draws the values `fill` gives through `scale` in `colour`, as the channels' traces are drawn,
// with `pattern` while patterns are in use; the pen must be at the trace's starting point.
void PlotTraceValues(Canvas& canvas, Colour colour, std::span<const int> pattern,
                     const RowScale& scale, const FillValues& fill);

}  // namespace morvane
