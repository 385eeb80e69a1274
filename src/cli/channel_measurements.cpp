// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/channel_measurements.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvane {

namespace {

// A crossing counts once the signal has gone below the lower level and then reaches the upper
// one, half-way from the mean to the minimum and to the maximum: noise wiggling about the mean
// makes one crossing, not many, and a rectangle of small duty cycle still arms it.
constexpr double kHysteresis = 0.5;

// Successive crossings this far from their mean spacing mean no steady period: what noise
// alone on a DC level gives.
constexpr double kSteadiness = 0.1;

// The instants at which `values` rise through `mean`, or fall through it for a `direction` of
// -1, linearly between the samples. A rise at the very end counts once it has come from the
// lower level, although the upper one lies beyond the screen.
std::vector<double> Crossings(std::span<const double> times, std::span<const double> values,
                              double direction, double mean, double lower, double upper) {
  std::vector<double> crossings;
  enum class Side { Unknown, Low, High } side = Side::Unknown;
  // The last rise through the mean since the lower level; NaN before there is one.
  double candidate = std::nan("");
  double previous = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double v = direction * values[i];
    if (side == Side::Low && i > 0 && previous < mean && v >= mean) {
      candidate = times[i - 1] + (mean - previous) / (v - previous) * (times[i] - times[i - 1]);
    }
    if (v <= lower) {
      side = Side::Low;
      candidate = std::nan("");
    } else if (v >= upper) {
      if (side == Side::Low && !std::isnan(candidate)) crossings.push_back(candidate);
      side = Side::High;
    }
    previous = v;
  }
  if (side == Side::Low && !std::isnan(candidate)) crossings.push_back(candidate);
  return crossings;
}

std::optional<double> SteadyPeriod(const std::vector<double>& crossings) {
  if (crossings.size() < 2) return std::nullopt;
  const double period = (crossings.back() - crossings.front()) / double(crossings.size() - 1);
  for (std::size_t k = 1; k < crossings.size(); ++k) {
    if (std::fabs(crossings[k] - crossings[k - 1] - period) > kSteadiness * period) {
      return std::nullopt;
    }
  }
  return period;
}

}  // namespace

ChannelMeasurements MeasureChannel(std::span<const double> times, std::span<const double> values) {
  ChannelMeasurements m;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  m.minimum = *low;
  m.maximum = *high;
  // Summed in extended precision: squares of large voltages would overflow a double.
  long double sum = 0;
  long double squares = 0;
  for (const double v : values) {
    sum += v;
    squares += static_cast<long double>(v) * v;
  }
  const auto n = static_cast<long double>(values.size());
  m.mean = static_cast<double>(sum / n);
  m.rms = static_cast<double>(std::sqrt(squares / n));
  if (m.maximum > m.minimum) {
    const double below = kHysteresis * (m.mean - m.minimum);
    const double above = kHysteresis * (m.maximum - m.mean);
    const std::vector<double> rising =
        Crossings(times, values, 1, m.mean, m.mean - below, m.mean + above);
    const std::vector<double> falling =
        Crossings(times, values, -1, -m.mean, -m.mean - above, -m.mean + below);
    // The edge the screen holds more of; a screen may begin just after a rise, or end just
    // before one.
    m.period = SteadyPeriod(falling.size() > rising.size() ? falling : rising);
  }
  return m;
}

}  // namespace morvane
