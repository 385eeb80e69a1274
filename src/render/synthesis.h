#pragma once

// What each generator channel outputs during one sweep: 4008 samples, noise included.

namespace morvane {

inline constexpr int kSamplesPerSweep = 4008;

// The value in volts of channel ch (its code 1..4) at sample i; takes exactly ten draws of
// the noise generator. Throws ArithmeticFault when a stored value leaves the double range.
double SampleValue(int ch, int i);

}  // namespace morvane
