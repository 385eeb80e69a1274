#include "render/synthesis.h"

#include <cmath>
#include <numbers>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/noise.h"

namespace morvane {

namespace {

using Extended = long double;

// 400 samples a division; 1/180 turns degrees into multiples of pi.
constexpr Extended kSampleStep = 0.0025L;
constexpr Extended kPerDegree = 1.0L / 180;
// These three are the nearest doubles, carried at extended precision.
constexpr Extended kTwoPi = 2 * std::numbers::pi;
constexpr Extended kPi = std::numbers::pi;
constexpr Extended kPerCent = 0.01;

// Ten uniform draws of 0..4000 sum to 20000 on average with an RMS of 3651.48.
constexpr int kNoiseDraws = 10;
constexpr int kNoiseMean = 20000;
constexpr Extended kNoiseScale = 1.0L / 3651.48;

bool HasPhaseFraction(int forme) { return forme == FormeRectangle || forme == FormeTriangle; }

int NoiseSum() {
  int sum = 0;
  for (int draw = 0; draw < kNoiseDraws; ++draw) sum += RandomBelow4001();
  return sum;
}

}  // namespace

ChannelSynthesis::ChannelSynthesis(int ch)
    : forme_(Forme[ch]),
      time_base_(Basedetemps),
      offset_(Offset[ch]),
      noise_level_(NiveauBruit[ch]),
      half_swing_(Extended{Vpp[ch]} * 0.5L),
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

double ChannelSynthesis::SampleTime(int i) const {
  return Store(static_cast<Extended>(i) * time_base_ * kSampleStep);
}

double ChannelSynthesis::SineWave(double t) const {
  const double phi = Store(angular_speed_ * t + phase_angle_);
  return Store(half_swing_ * std::sin(phi) + offset_);
}

// Where the instant lies within its period, 0 inclusive to 1 exclusive in exact arithmetic.
// The extra 360 degrees keep the shifted time, and so the remainder, non-negative.
double ChannelSynthesis::PhaseFraction(double t) const {
  const double shifted = Store(t + phase_shift_);
  const double remainder = Store(std::fmod(shifted, period_));
  return Store(remainder * frequency_);
}

double ChannelSynthesis::RectangleWave(double r) const {
  if (duty_ > r) return Store(offset_ + half_swing_);
  return Store(offset_ - half_swing_);
}

// d is never exactly 1 (100 x 0.01 is 1 + 192 ulps at extended precision, and no duty cycle
// below 100 reaches 1), so the falling branch, taken only for d <= r <= 1, never divides by 0.
double ChannelSynthesis::TriangleWave(double r) const {
  if (duty_ > r) return Store(minimum_ + (r / duty_) * amplitude_);
  return Store(minimum_ + ((1 - Extended{r}) / (1 - duty_)) * amplitude_);
}

double ChannelSynthesis::CleanValue(double t) const {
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

double ChannelSynthesis::SampleValue(int i) const {
  const double t = SampleTime(i);
  const double w = CleanValue(t);
  const int S = NoiseSum();
  return Store(static_cast<Extended>(S - kNoiseMean) * noise_level_ * kNoiseScale + w);
}

double SampleValue(int ch, int i) { return ChannelSynthesis(ch).SampleValue(i); }

}  // namespace morvane
