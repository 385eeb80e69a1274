// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/synthesis.h"

#include "model/instrument_state.h"
#include "render/arithmetic.h"

namespace morvane {

namespace {

bool HasPhaseFraction(int forme) { return forme == FormeRectangle || forme == FormeTriangle; }

}  // namespace

ChannelSynthesis::ChannelSynthesis(int ch)
    : forme_(Forme[ch]),
      instants_(SweepInstants(Basedetemps)),
      offset_(Offset[ch]),
      swing_alone_(Offset[ch] == 0 && Vpp[ch] != 0),
      noise_level_(NiveauBruit[ch]),
      half_swing_(Extended{Vpp[ch]} * 0.5),
      amplitude_(Vpp[ch]),
      angular_speed_(kTwoPi * Frequence[ch]),
      phase_angle_(Phase[ch] * kPi * kPerDegree),
      frequency_(Frequence[ch]),
      phase_shift_((Extended{Phase[ch]} + 360) / (360 * frequency_)),
      duty_(DutyCycle[ch] * kPerCent),
      minimum_(offset_ - half_swing_) {
  // Stored, so it may overflow: only the waveforms that use it take it, as their first
  // sample would, before any draw.
  if (HasPhaseFraction(forme_)) period_ = Store(1 / frequency_);
}

double SampleValue(int ch, int i) { return ChannelSynthesis(ch).SampleValue(i); }

}  // namespace morvane
