// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/multiply_add.h"
#include "render/noise.h"
#include "render/noise_term.h"
#include "render/sweep_instants.h"

// What each generator channel outputs during one sweep: 4008 samples, noise included.

namespace morvane {

// A channel's values without their noise, for the samples before the first whose value
// faults (all of them but in extreme settings).
struct CleanSweep {
  std::array<double, kSamplesPerSweep> values;
  int count = 0;
};

// One channel's settings as its sweep uses them. The terms that do not depend on the sample
// (2 pi f, the phase angle, A x 0.5, the phase shift, the period...) are the same
// extended-precision values at every sample, so a sweep takes them once.
class ChannelSynthesis {
public:
  // The sweep from `start` seconds on: 0 for the free-running sweep, a trigger's edge else.
  explicit ChannelSynthesis(int ch, double start = 0);

  // The value in volts at sample i; takes exactly ten draws of the noise generator.
  // Throws ArithmeticFault when a stored value leaves the double range.
  double SampleValue(int i) const;

  // The instant of sample i in seconds, the same for every channel: i is 0..4007.
  double SampleTime(int i) const;

  // The value without its noise at instant t, as the input's coupling passes it; for a
  // trigger's search between samples. Throws ArithmeticFault as SampleValue does.
  double CleanValueAt(double t) const;

  // Whether the channel's values carry noise: a trigger then sees it.
  bool Noisy() const { return noise_level_ != 0; }

private:
  // 1/180 turns degrees into multiples of pi.
  static constexpr Extended kPerDegree = Extended{1} / 180;
  // These three are the nearest doubles, carried at extended precision.
  static constexpr Extended kTwoPi = Extended{2 * std::numbers::pi};
  static constexpr Extended kPi = Extended{std::numbers::pi};
  static constexpr Extended kPerCent = Extended{0.01};

  // Ten uniform draws of 0..4000 sum to 20000 on average.
  static constexpr int kNoiseDraws = 10;
  static constexpr int kNoiseMean = 20000;

  static int NoiseSum();
  std::shared_ptr<const CleanSweep> CleanSweepOf(int ch) const;
  // A channel's sweep under another time base, with its instants.
  struct TwinSweep {
    const CleanSweep* values;
    const SweepInstantTable* instants;
    double time_base;
  };
  void FillCleanSweep(CleanSweep& sweep, const SweepInstantTable& instants) const;
  void FillCleanSweep(CleanSweep& sweep, const SweepInstantTable& instants,
                      const TwinSweep& before) const;
  std::shared_ptr<const CleanSweep> SweepAtInstants() const;
  double MeanOf(const CleanSweep& sweep) const;
  std::shared_ptr<const CleanSweep> WithoutMean(const CleanSweep& sweep) const;
  double CleanValue(double t) const;
  double CoupledValue(double t) const;
  double SineWave(double t) const;
  double PhaseFraction(double t) const;
  double RectangleWave(double r) const;
  double TriangleWave(double r) const;

  int forme_;
  int couplage_;
  std::shared_ptr<const SweepInstantTable> instants_;
  double offset_;
  double noise_level_;
  NoiseTerm noise_;
  Extended half_swing_;   // A x 0.5
  Extended amplitude_;    // A
  MultiplyAdd angle_;     // (2 pi x f) t + (P x pi) x 1/180
  MultiplyAdd swing_;     // (A x 0.5) sine + O
  Extended frequency_;    // f
  Extended phase_shift_;  // (P + 360) / (360 x f)
  double period_ = 0;     // 1 / f, stored; rectangle and triangle only
  Extended duty_;         // D x 0.01
  Extended minimum_;      // O - A x 0.5
  double mean_ = 0;       // what AC coupling takes away, stored
  std::shared_ptr<const CleanSweep> clean_;
};

// Inline: a sweep takes 4008 values in a row, and the call and the value's trips through
// memory on the way out cost more than the sample's own bookkeeping.

inline int ChannelSynthesis::NoiseSum() { return SumOfDrawsBelow4001<kNoiseDraws>(); }

inline double ChannelSynthesis::SampleTime(int i) const {
  return (*instants_)[static_cast<std::size_t>(i)];
}

inline double ChannelSynthesis::SineWave(double t) const {
  return swing_.Of(std::sin(angle_.Of(t)));
}

// Where the instant lies within its period, 0 inclusive to 1 exclusive in exact arithmetic.
// The extra 360 degrees keep the shifted time, and so the remainder, non-negative.
inline double ChannelSynthesis::PhaseFraction(double t) const {
  const double shifted = Store(t + phase_shift_);
  const double remainder = std::fmod(shifted, period_);  // exact and finite: period_ > 0
  return Store(remainder * frequency_);
}

inline double ChannelSynthesis::RectangleWave(double r) const {
  if (duty_ > r) return Store(offset_ + half_swing_);
  return Store(offset_ - half_swing_);
}

// d is never exactly 1 (100 x 0.01 is 1 + 192 ulps at extended precision, and no duty cycle
// below 100 reaches 1), so the falling branch, taken only for d <= r <= 1, never divides by 0.
inline double ChannelSynthesis::TriangleWave(double r) const {
  if (duty_ > r) return Store(minimum_ + (r / duty_) * amplitude_);
  return Store(minimum_ + ((1 - Extended{r}) / (1 - duty_)) * amplitude_);
}

inline double ChannelSynthesis::CleanValue(double t) const {
  switch (forme_) {
    case FormeSinus:
      return SineWave(t);
    case FormeRectangle:
      return RectangleWave(PhaseFraction(t));
    case FormeTriangle:
      return TriangleWave(PhaseFraction(t));
    default:  // DC; channels that are off are never synthesised
      return offset_;
  }
}

// AC coupling takes the mean away from the clean value, before the noise: see MeanOf.
inline double ChannelSynthesis::CoupledValue(double t) const {
  if (couplage_ == CouplageMasse) return 0;
  const double w = CleanValue(t);
  if (couplage_ == CouplageAC) return Store(w - Extended{mean_});
  return w;
}

inline double ChannelSynthesis::SampleValue(int i) const {
  // Past the table's end the value faults: taken again, it throws as it did there.
  const double w =
      i < clean_->count ? clean_->values[static_cast<std::size_t>(i)] : CoupledValue(SampleTime(i));
  return noise_.Plus(NoiseSum() - kNoiseMean, w);
}

// The value in volts of channel ch (its code 1..4) at sample i; takes exactly ten draws of
// the noise generator. Throws ArithmeticFault when a stored value leaves the double range.
double SampleValue(int ch, int i);

}  // namespace morvane
