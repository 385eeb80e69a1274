#pragma once

// What each generator channel outputs during one sweep: 4008 samples, noise included.

namespace morvane {

inline constexpr int kSamplesPerSweep = 4008;

// One channel's settings as its sweep uses them. The terms that do not depend on the sample
// (2 pi f, the phase angle, A x 0.5, the phase shift, the period...) are the same
// extended-precision values at every sample, so a sweep takes them once.
class ChannelSynthesis {
public:
  explicit ChannelSynthesis(int ch);

  // The value in volts at sample i; takes exactly ten draws of the noise generator.
  // Throws ArithmeticFault when a stored value leaves the double range.
  double SampleValue(int i) const;

private:
  double SampleTime(int i) const;
  double CleanValue(double t) const;
  double SineWave(double t) const;
  double PhaseFraction(double t) const;
  double RectangleWave(double r) const;
  double TriangleWave(double r) const;

  int forme_;
  double time_base_;
  double offset_;
  double noise_level_;
  long double half_swing_;     // A x 0.5
  long double amplitude_;      // A
  long double angular_speed_;  // 2 pi x f
  long double phase_angle_;    // (P x pi) x 1/180
  long double frequency_;      // f
  long double phase_shift_;    // (P + 360) / (360 x f)
  double period_ = 0;          // 1 / f, stored; rectangle and triangle only
  long double duty_;           // D x 0.01
  long double minimum_;        // O - A x 0.5
};

// The value in volts of channel ch (its code 1..4) at sample i; takes exactly ten draws of
// the noise generator. Throws ArithmeticFault when a stored value leaves the double range.
double SampleValue(int ch, int i);

}  // namespace morvane
