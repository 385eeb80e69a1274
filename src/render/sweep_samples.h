// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The samples behind the traces, for students to analyse: what the last redraw drew.

namespace morvane {

struct SweepSamples {
  std::vector<int> channels;                // the active channels, in order
  std::vector<double> times;                // each sample's instant, in seconds
  std::vector<std::vector<double>> values;  // per active channel, each sample's volts
};

// Synthesises the sweep again exactly as the redraw does: reseeded from the noise clock, the
// trigger's search, the active channels in turn; nothing while the trigger waits. Called right
// after a redraw that drew completely, with the clock still giving the same second, it gives the
// very doubles the traces were drawn from. Throws ArithmeticFault where the redraw would fault.
SweepSamples SynthesiseSweep();

}  // namespace morvane
