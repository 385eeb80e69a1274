// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

// What a bench oscilloscope's automatic measurements show for one channel, worked out from the
// samples it drew.

namespace morvane {

struct ChannelMeasurements {
  // The mean time between rising crossings of the mean level; none when the samples hold
  // less than one whole period, or when their crossings come at no steady pace (DC with noise).
  std::optional<double> period;
  double maximum = 0;
  double minimum = 0;
  double mean = 0;
  double rms = 0;
};

// `times` and `values` of the same length, at least one sample.
ChannelMeasurements MeasureChannel(std::span<const double> times, std::span<const double> values);

}  // namespace morvane
