// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/sweep_samples.h"

#include "model/instrument_state.h"
#include "render/noise.h"
#include "render/sweep_instants.h"
#include "render/synthesis.h"
#include "render/trigger.h"

namespace morvane {

// Replays one sweep into vectors: the noise is seeded once, the start found, then each channel
// that is on sampled in turn.
SweepSamples SynthesiseSweep() {
  SweepSamples samples;
  SeedNoise();
  const SweepStart sweep = FindSweepStart();
  if (sweep.waiting) return samples;
  const auto instants = SweepInstants(Basedetemps, sweep.start);
  samples.times.assign(instants->begin(), instants->end());
  for (int ch = 1; ch <= 4; ++ch) {
    if (Forme[ch] == FormeOff) continue;
    const ChannelSynthesis synthesis(ch, sweep.start);
    std::vector<double>& values = samples.values.emplace_back();
    values.reserve(kSamplesPerSweep);
    // Ten draws a sample, 40080 a channel: another order of channels or samples would give them
    // other noise.
    for (int i = 0; i < kSamplesPerSweep; ++i) values.push_back(synthesis.SampleValue(i));
    // Pairs with values by position: with channels 1 and 3 on, values[1] is channel 3's.
    samples.channels.push_back(ch);
  }
  return samples;
}

}  // namespace morvane
