// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include "render/arithmetic.h"

// When each sample of a sweep is taken: the same instants for every channel.

namespace morvane {

inline constexpr int kSamplesPerSweep = 4008;

// 400 samples a division. A quotient rounded once is the extended value nearest to 0.0025.
inline constexpr Extended kSampleStep = Extended{1} / 400;

// The instant of sample i in seconds for the time base in force, the same for every channel.
inline double SweepInstant(double time_base, int i) {
  return Store(static_cast<Extended>(i) * time_base * kSampleStep);
}

// The same instant for a sweep that starts at `start` seconds, a trigger's edge: the offset
// from the start in the same steps, and the start added before the one rounding. A start of 0
// gives SweepInstant's very doubles.
inline double SweepInstant(double time_base, int i, double start) {
  return Store(Extended{start} + static_cast<Extended>(i) * time_base * kSampleStep);
}

using SweepInstantTable = std::array<double, kSamplesPerSweep>;

// Every SweepInstant of one time base. The four channels of a redraw, and the redraws after
// it until the time base changes, share one table instead of taking the instants again;
// a table already handed out stays as it is when another time base is asked for.
std::shared_ptr<const SweepInstantTable> SweepInstants(double time_base, double start = 0);

}  // namespace morvane
