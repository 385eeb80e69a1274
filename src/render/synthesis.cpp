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

double SampleTime(int i) { return Store(static_cast<Extended>(i) * Basedetemps * kSampleStep); }

double SineWave(int ch, double t) {
  const Extended f = Frequence[ch];
  const Extended P = Phase[ch];
  const double phi = Store(kTwoPi * f * t + P * kPi * kPerDegree);
  return Store(Extended{Vpp[ch]} * 0.5L * std::sin(phi) + Offset[ch]);
}

// Where the instant lies within its period, 0 inclusive to 1 exclusive in exact arithmetic.
// The extra 360 degrees keep the shifted time, and so the remainder, non-negative.
double PhaseFraction(int ch, double t) {
  const Extended f = Frequence[ch];
  const double shifted = Store(t + (Extended{Phase[ch]} + 360) / (360 * f));
  const double period = Store(1 / f);
  const double remainder = Store(std::fmod(shifted, period));
  return Store(remainder * f);
}

Extended DutyFraction(int ch) { return DutyCycle[ch] * kPerCent; }

double RectangleWave(int ch, double r) {
  const Extended halfSwing = Extended{Vpp[ch]} * 0.5L;
  if (DutyFraction(ch) > r) return Store(Offset[ch] + halfSwing);
  return Store(Offset[ch] - halfSwing);
}

// d is never exactly 1 (100 x 0.01 is 1 + 192 ulps at extended precision, and no duty cycle
// below 100 reaches 1), so the falling branch, taken only for d <= r <= 1, never divides by 0.
double TriangleWave(int ch, double r) {
  const Extended A = Vpp[ch];
  const Extended d = DutyFraction(ch);
  const Extended minimum = Offset[ch] - A * 0.5L;
  if (d > r) return Store(minimum + (r / d) * A);
  return Store(minimum + ((1 - Extended{r}) / (1 - d)) * A);
}

double CleanValue(int ch, double t) {
  switch (Forme[ch]) {
    case FormeSinus:
      return SineWave(ch, t);
    case FormeRectangle:
      return RectangleWave(ch, PhaseFraction(ch, t));
    case FormeTriangle:
      return TriangleWave(ch, PhaseFraction(ch, t));
    default:  // DC; channels that are off are never synthesised
      return Offset[ch];
  }
}

int NoiseSum() {
  int sum = 0;
  for (int draw = 0; draw < kNoiseDraws; ++draw) sum += RandomBelow4001();
  return sum;
}

}  // namespace

double SampleValue(int ch, int i) {
  const double t = SampleTime(i);
  const double w = CleanValue(ch, t);
  const int S = NoiseSum();
  return Store(static_cast<Extended>(S - kNoiseMean) * NiveauBruit[ch] * kNoiseScale + w);
}

}  // namespace morvane
