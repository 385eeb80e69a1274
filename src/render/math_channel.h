// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <vector>

#include "render/canvas.h"

// The math channel: the sum or the difference (OperationMath) of channels VoieMathA and
// VoieMathB, drawn on a scale of its own (IndexGainMath, DecalageMath).

namespace morvane {

bool MathInUse();

// Whether the math channel takes channel ch's samples.
bool MathTakes(int ch);

// The math channel's sensitivity, volts per division.
double MathGain();

// "1+2" or "1-2": what its legend and marker call it.
std::string MathName();

// Each sample the stored sum or difference of the two channels' stored samples, carried in
// extended precision; a channel that is off contributes 0 V. `count` follows the values, so
// that one that leaves the double range leaves it there.
void MathValues(std::span<const double> a, std::span<const double> b, std::vector<double>& values,
                int& count);

// Draws the math channel from its two channels' samples, as drawn (empty for a channel that is
// off), in its colour and its pattern. Throws ArithmeticFault as a channel's trace does.
void PlotMathTrace(Canvas& canvas, std::span<const double> a, std::span<const double> b);

}  // namespace morvane
