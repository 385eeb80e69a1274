// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/synthesis.h"

#include <algorithm>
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
  std::shared_ptr<const SweepInstantTable> instants;
};
std::array<LastCleanSweep, kChannelSlots> last_clean_sweeps;

// A grounded input: 0 V at every sample.
std::shared_ptr<const CleanSweep> GroundSweep() {
  static const auto ground = [] {
    auto sweep = std::make_shared<CleanSweep>();
    sweep->values.fill(0);
    sweep->count = kSamplesPerSweep;
    return sweep;
  }();
  return ground;
}

// Whether two settings differ in their time base alone.
bool SameButTimeBase(const CleanSettings& a, const CleanSettings& b) {
  return a.forme == b.forme && std::equal(a.bits.begin(), a.bits.end() - 1, b.bits.begin());
}

// The sample of a sweep under `before` that may share sample i's instant under `now`: the
// ladder's steps from 1 to 2 and from 5 to 10 double the time base exactly, and then every
// other instant is one of the other sweep's (-1 where none is).
int TwinSample(int i, double now, double before) {
  if (now == 2 * before) return 2 * i < kSamplesPerSweep ? 2 * i : -1;
  if (before == 2 * now) return i % 2 == 0 ? i / 2 : -1;
  return -1;
}

}  // namespace

ChannelSynthesis::ChannelSynthesis(int ch, double start)
    : forme_(Forme[ch]),
      couplage_(Couplage[ch]),
      instants_(SweepInstants(Basedetemps, start)),
      offset_(Offset[ch]),
      noise_level_(couplage_ == CouplageMasse ? 0.0 : NiveauBruit[ch]),
      noise_(noise_level_),
      half_swing_(Extended{Vpp[ch]} * 0.5),
      amplitude_(Vpp[ch]),
      angle_(kTwoPi * Frequence[ch], Phase[ch] * kPi * kPerDegree),
      swing_(half_swing_, offset_),
      frequency_(Frequence[ch]),
      phase_shift_((Extended{Phase[ch]} + 360) / (360 * frequency_)),
      duty_(DutyCycle[ch] * kPerCent),
      minimum_(offset_ - half_swing_) {
  // A grounded input sees none of the generator: nothing of its settings can fault.
  if (couplage_ == CouplageMasse) {
    clean_ = GroundSweep();
    return;
  }
  // Stored, so it may overflow: only the waveforms that use it take it, as their first
  // sample would, before any draw.
  if (HasPhaseFraction(forme_)) period_ = Store(1 / frequency_);
  const std::shared_ptr<const CleanSweep> free_running = CleanSweepOf(ch);
  clean_ = start == 0 ? free_running : SweepAtInstants();
  if (couplage_ == CouplageAC) {
    mean_ = MeanOf(*free_running);
    clean_ = WithoutMean(*clean_);
  }
}

double ChannelSynthesis::CleanValueAt(double t) const { return CoupledValue(t); }

std::shared_ptr<const CleanSweep> ChannelSynthesis::CleanSweepOf(int ch) const {
  LastCleanSweep& last = last_clean_sweeps[static_cast<std::size_t>(ch)];
  const CleanSettings settings = CleanSettingsOf(ch);
  if (last.sweep && last.settings == settings) return last.sweep;
  auto sweep = std::make_shared<CleanSweep>();
  const std::shared_ptr<const SweepInstantTable> instants = SweepInstants(Basedetemps);
  const bool twin = last.sweep && SameButTimeBase(last.settings, settings);
  try {
    if (twin) {
      FillCleanSweep(*sweep, *instants,
                     {last.sweep.get(), last.instants.get(),
                      std::bit_cast<double>(last.settings.bits.back())});
    } else {
      FillCleanSweep(*sweep, *instants);
    }
  } catch (const ArithmeticFault&) {
    // The table ends before the value that faulted; its sample faults again when it is taken.
  }
  last = {settings, sweep, instants};
  return sweep;
}

// Out of line and outside any handler: in WebAssembly every call within a handler's reach goes
// out through JavaScript.
[[gnu::noinline]] void ChannelSynthesis::FillCleanSweep(CleanSweep& sweep,
                                                        const SweepInstantTable& instants) const {
  for (sweep.count = 0; sweep.count < kSamplesPerSweep; ++sweep.count) {
    const auto i = static_cast<std::size_t>(sweep.count);
    sweep.values[i] = CleanValue(instants[i]);
  }
}

// A clean value depends on its instant and on the settings but the time base: where the sweep
// before took the very same instant, bit for bit, its value is this one's. The rest are taken,
// in order, so that a fault ends the table where it would have.
[[gnu::noinline]] void ChannelSynthesis::FillCleanSweep(CleanSweep& sweep,
                                                        const SweepInstantTable& instants,
                                                        const TwinSweep& before) const {
  const double now = Basedetemps;
  for (sweep.count = 0; sweep.count < kSamplesPerSweep; ++sweep.count) {
    const auto i = static_cast<std::size_t>(sweep.count);
    const int j = TwinSample(sweep.count, now, before.time_base);
    if (j >= 0 && j < before.values->count &&
        std::bit_cast<std::uint64_t>((*before.instants)[static_cast<std::size_t>(j)]) ==
            std::bit_cast<std::uint64_t>(instants[i])) {
      sweep.values[i] = before.values->values[static_cast<std::size_t>(j)];
    } else {
      sweep.values[i] = CleanValue(instants[i]);
    }
  }
}

// A triggered sweep's clean values: its start moves with the signal, so they are not kept.
std::shared_ptr<const CleanSweep> ChannelSynthesis::SweepAtInstants() const {
  auto sweep = std::make_shared<CleanSweep>();
  try {
    FillCleanSweep(*sweep, *instants_);
  } catch (const ArithmeticFault&) {
    // As in CleanSweepOf: the sample faults again when it is taken.
  }
  return sweep;
}

// What a coupling capacitor holds back: the mean of the clean values over the free-running
// screen, their sum in extended precision in sample order divided by 4008, stored. Without
// the noise, which a capacitor charged over many screens averages out, so that the trace keeps
// still from one redraw to the next; from the free-running screen, so that a trigger, which
// moves the sweep, does not move the level it finds its edge on. A screen that faults before
// its end faults here, at the same value.
double ChannelSynthesis::MeanOf(const CleanSweep& sweep) const {
  if (sweep.count < kSamplesPerSweep) {
    CleanValue((*SweepInstants(Basedetemps))[static_cast<std::size_t>(sweep.count)]);
  }
  Extended sum = 0;
  for (const double value : sweep.values) sum = sum + value;
  return Store(sum / kSamplesPerSweep);
}

// The clean values with the mean taken away, as far as they go: a difference that leaves the
// double range ends them, and faults again when its sample is taken.
std::shared_ptr<const CleanSweep> ChannelSynthesis::WithoutMean(const CleanSweep& sweep) const {
  auto coupled = std::make_shared<CleanSweep>();
  const Extended mean = mean_;
  try {
    for (coupled->count = 0; coupled->count < sweep.count; ++coupled->count) {
      const auto i = static_cast<std::size_t>(coupled->count);
      coupled->values[i] = Store(sweep.values[i] - mean);
    }
  } catch (const ArithmeticFault&) {
  }
  return coupled;
}

double SampleValue(int ch, int i) { return ChannelSynthesis(ch).SampleValue(i); }

}  // namespace morvane
