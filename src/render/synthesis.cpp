// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/synthesis.h"

#include <bit>
#include <cstdint>

#include "model/instrument_state.h"
#include "render/arithmetic.h"

namespace morvane {

namespace {

bool HasPhaseFraction(int forme) { return forme == FormeRectangle || forme == FormeTriangle; }

// Everything a channel's clean values are computed from, bit for bit: -0 and +0 are two
// settings to the arithmetic.
struct CleanSettings {
  int forme;
  std::array<std::uint64_t, 6> bits;
  friend bool operator==(const CleanSettings&, const CleanSettings&) = default;
};

CleanSettings CleanSettingsOf(int ch) {
  return {Forme[ch],
          {std::bit_cast<std::uint64_t>(Frequence[ch]), std::bit_cast<std::uint64_t>(Vpp[ch]),
           std::bit_cast<std::uint64_t>(Offset[ch]), std::bit_cast<std::uint64_t>(Phase[ch]),
           std::bit_cast<std::uint64_t>(DutyCycle[ch]), std::bit_cast<std::uint64_t>(Basedetemps)}};
}

// Each channel's last clean sweep. Redraws that change the noise, a sensitivity, a position
// or the trace's style, or another channel, find their sines here instead of taking them again.
struct LastCleanSweep {
  CleanSettings settings;
  std::shared_ptr<const CleanSweep> sweep;
};
std::array<LastCleanSweep, kChannelSlots> last_clean_sweeps;

}  // namespace

ChannelSynthesis::ChannelSynthesis(int ch)
    : forme_(Forme[ch]),
      instants_(SweepInstants(Basedetemps)),
      offset_(Offset[ch]),
      noise_(NiveauBruit[ch]),
      half_swing_(Extended{Vpp[ch]} * 0.5),
      amplitude_(Vpp[ch]),
      angle_(kTwoPi * Frequence[ch], Phase[ch] * kPi * kPerDegree),
      swing_(half_swing_, offset_),
      frequency_(Frequence[ch]),
      phase_shift_((Extended{Phase[ch]} + 360) / (360 * frequency_)),
      duty_(DutyCycle[ch] * kPerCent),
      minimum_(offset_ - half_swing_) {
  // Stored, so it may overflow: only the waveforms that use it take it, as their first
  // sample would, before any draw.
  if (HasPhaseFraction(forme_)) period_ = Store(1 / frequency_);
  clean_ = CleanSweepOf(ch);
}

std::shared_ptr<const CleanSweep> ChannelSynthesis::CleanSweepOf(int ch) const {
  LastCleanSweep& last = last_clean_sweeps[static_cast<std::size_t>(ch)];
  const CleanSettings settings = CleanSettingsOf(ch);
  if (last.sweep && last.settings == settings) return last.sweep;
  auto sweep = std::make_shared<CleanSweep>();
  try {
    FillCleanSweep(*sweep);
  } catch (const ArithmeticFault&) {
    // The table ends before the value that faulted; its sample faults again when it is taken.
  }
  last = {settings, sweep};
  return sweep;
}

// Out of line and outside any handler: in WebAssembly every call within a handler's reach goes
// out through JavaScript.
[[gnu::noinline]] void ChannelSynthesis::FillCleanSweep(CleanSweep& sweep) const {
  for (sweep.count = 0; sweep.count < kSamplesPerSweep; ++sweep.count) {
    sweep.values[static_cast<std::size_t>(sweep.count)] = CleanValue(SampleTime(sweep.count));
  }
}

double SampleValue(int ch, int i) { return ChannelSynthesis(ch).SampleValue(i); }

}  // namespace morvane
