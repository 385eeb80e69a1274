// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/math_channel.h"

#include <cstddef>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "render/arithmetic.h"
#include "render/colours.h"
#include "render/picture_geometry.h"
#include "render/row_mapping.h"
#include "render/sweep_instants.h"
#include "render/trace.h"
#include "render/trace_patterns.h"

namespace morvane {

// Combines two channels' samples into one trace: PlotMathTrace passes PlotTraceValues a callback
// that fills the values through MathValues. Operation, channels and scale are read from the shared
// instrument state at each call.
bool MathInUse() { return OperationMath != MathOff; }

bool MathTakes(int ch) { return MathInUse() && (VoieMathA == ch || VoieMathB == ch); }

double MathGain() { return ValeursGain[static_cast<std::size_t>(IndexGainMath)]; }

std::string MathName() {
  return std::to_string(VoieMathA) + (OperationMath == MathSomme ? "+" : "-") +
         std::to_string(VoieMathB);
}

void MathValues(std::span<const double> a, std::span<const double> b, std::vector<double>& values,
                int& count) {
  const bool sum = OperationMath == MathSomme;
  // The loop counts in the caller's variable: if Store throws at sample 3, `count` stays 3 with
  // values 0 to 2 written. `values` must already have room for kSamplesPerSweep.
  for (count = 0; count < kSamplesPerSweep; ++count) {
    const auto i = static_cast<std::size_t>(count);
    const Extended first = a.empty() ? 0.0 : a[i];
    const double second = b.empty() ? 0.0 : b[i];
    values[i] = Store(sum ? first + second : first - second);
  }
}

void PlotMathTrace(Canvas& canvas, std::span<const double> a, std::span<const double> b) {
  canvas.SetPenColour(kMathColour);
  canvas.MoveTo(kTraceStartColumn, kCentreRow);
  // DrawChannelMarkers builds the same scale for the "M" marker, which keeps it level with this
  // trace's 0 V.
  PlotTraceValues(
      canvas, kMathColour, MathTracePattern(), RowScale(MathGain(), DecalageMath),
      [a, b](std::vector<double>& values, int& count) { MathValues(a, b, values, count); });
}

}  // namespace morvane
