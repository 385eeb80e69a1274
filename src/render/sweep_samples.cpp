// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/sweep_samples.h"

#include "model/instrument_state.h"
#include "render/noise.h"
#include "render/synthesis.h"

namespace morvane {

SweepSamples SynthesiseSweep() {
  SweepSamples samples;
  SeedNoise();
  // Every channel's sweep has the same instants; an Off channel's settings give them too.
  const ChannelSynthesis timing(1);
  for (int i = 0; i < kSamplesPerSweep; ++i) samples.times.push_back(timing.SampleTime(i));
  for (int ch = 1; ch <= 4; ++ch) {
    if (Forme[ch] == FormeOff) continue;
    const ChannelSynthesis synthesis(ch);
    std::vector<double>& values = samples.values.emplace_back();
    values.reserve(kSamplesPerSweep);
    for (int i = 0; i < kSamplesPerSweep; ++i) values.push_back(synthesis.SampleValue(i));
    samples.channels.push_back(ch);
  }
  return samples;
}

}  // namespace morvane
