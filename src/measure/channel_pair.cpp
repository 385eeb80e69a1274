// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "measure/measured_channels.h"

namespace morvane {

namespace {

// Two periods this close are one signal's, or two locked to each other.
constexpr double kSamePeriod = 0.01;

}  // namespace

PairMeasurements MeasurePair(const MeasuredChannel& a, const MeasuredChannel& b) {
  const ChannelMeasurements& ma = a.m;
  const ChannelMeasurements& mb = b.m;
  if (!ma.period || !mb.period || ma.rises.empty() || mb.rises.empty()) {
    // One flat channel is enough to give FlatLine as the reason for both results.
    const bool flat = !(ma.maximum > ma.minimum) || !(mb.maximum > mb.minimum);
    const Missing missing = flat ? Missing::FlatLine : Missing::NoWholePeriod;
    return {{std::nullopt, missing}, {std::nullopt, missing}};
  }
  const double period = *ma.period;
  if (std::fabs(*mb.period - period) > kSamePeriod * period) {
    return {{std::nullopt, Missing::NotSamePeriod}, {std::nullopt, Missing::NotSamePeriod}};
  }
  const double first = ma.rises.front();
  double nearest = mb.rises.front();
  for (const double t : mb.rises) {
    if (std::fabs(t - first) < std::fabs(nearest - first)) nearest = t;
  }
  double shift = nearest - first;
  // Brings the shift to its equivalent within half a period either way: with a period of 1 ms, 0.8
  // ms becomes -0.2 ms, a phase of +72 degrees. A positive shift means that b rises after a, and
  // gives a negative phase.
  shift -= period * std::round(shift / period);
  const bool clipped = a.middle_clipped || b.middle_clipped;
  return {{shift, Missing::None, clipped}, {-360 * shift / period, Missing::None, clipped}};
}

}  // namespace morvane
