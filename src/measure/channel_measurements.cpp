// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/channel_measurements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace morvane {

namespace {

// A crossing counts once the signal has gone below the lower threshold and then reaches the
// upper one, half-way from the level to the minimum and to the maximum: noise wiggling about
// the level makes one crossing, not many, and a rectangle of small duty cycle still arms it.
constexpr double kHysteresis = 0.5;

// Successive crossings this far from their mean spacing mean no steady period: what noise
// alone on a DC level gives.
constexpr double kSteadiness = 0.1;

// The levels tried, as fractions of the way from the minimum to the maximum. Two crossings of
// the middle one in the same direction need more than one period where they fall mid-sweep;
// the others catch a sweep of one to two periods that begins just before one of theirs: a
// sine over 1.25 periods has two crossings in a direction of at least one of them, whatever
// its phase, since their rising and falling points leave no gap of a quarter period.
constexpr double kMiddle = 0.5;
constexpr std::array<double, 4> kOtherLevels = {0.25, 0.75, 0.1, 0.9};

// The instants at which `values` rise through `level`, or fall through it for a `direction`
// of -1, linearly between the samples. The sweep's first sample on or below the level arms a
// crossing, and a rise at the very end counts once it has come from below, although the upper
// threshold lies beyond the screen: a sweep holding just over one period shows both of its
// ends' crossings.
std::vector<double> Crossings(std::span<const double> times, std::span<const double> values,
                              double direction, double level, double minimum, double maximum) {
  // In the direction's own terms: a falling crossing is a rise of the negated values.
  const double l = direction * level;
  const double low = direction > 0 ? minimum : -maximum;
  const double high = direction > 0 ? maximum : -minimum;
  // Weighted sums rather than differences, which could overflow at the ends of the range.
  const double lower = (1 - kHysteresis) * l + kHysteresis * low;
  const double upper = (1 - kHysteresis) * l + kHysteresis * high;
  std::vector<double> crossings;
  double previous = direction * values[0];
  bool armed = previous <= l;
  // The last rise through the level since the signal was armed; NaN before there is one.
  double candidate = previous == l ? times[0] : std::nan("");
  for (std::size_t i = 1; i < values.size(); ++i) {
    const double v = direction * values[i];
    if (armed && previous < l && v >= l) {
      candidate = times[i - 1] + (l - previous) / (v - previous) * (times[i] - times[i - 1]);
    }
    if (v <= lower) {
      armed = true;
      candidate = std::nan("");
    } else if (v >= upper) {
      if (armed && !std::isnan(candidate)) crossings.push_back(candidate);
      armed = false;
      candidate = std::nan("");
    }
    previous = v;
  }
  if (armed && !std::isnan(candidate)) crossings.push_back(candidate);
  return crossings;
}

// The mean spacing from the first crossing to the last, if every spacing keeps near it.
std::optional<double> SteadyPeriod(const std::vector<double>& crossings) {
  const double period = (crossings.back() - crossings.front()) / double(crossings.size() - 1);
  for (std::size_t k = 1; k < crossings.size(); ++k) {
    if (std::fabs(crossings[k] - crossings[k - 1] - period) > kSteadiness * period) {
      return std::nullopt;
    }
  }
  return period;
}

// The crossings of the level in the direction the screen holds more of, rising on a tie; a
// screen may begin just after a rise, or end just before one.
std::vector<double> MoreCrossings(std::span<const double> times, std::span<const double> values,
                                  double level, double minimum, double maximum) {
  std::vector<double> rising = Crossings(times, values, 1, level, minimum, maximum);
  std::vector<double> falling = Crossings(times, values, -1, level, minimum, maximum);
  return falling.size() > rising.size() ? falling : rising;
}

void MeasurePeriod(std::span<const double> times, std::span<const double> values,
                   ChannelMeasurements& m) {
  const auto at = [&](double fraction) {
    return (1 - fraction) * m.minimum + fraction * m.maximum;
  };
  m.crossing_level = at(kMiddle);
  std::vector<double> crossings =
      MoreCrossings(times, values, m.crossing_level, m.minimum, m.maximum);
  // Where the middle level is crossed twice, it alone decides: noise that leaves it no steady
  // pace must not find one at a level it reaches only in its peaks.
  for (std::size_t k = 0; crossings.size() < 2 && k < kOtherLevels.size(); ++k) {
    const double level = at(kOtherLevels[k]);
    std::vector<double> other = MoreCrossings(times, values, level, m.minimum, m.maximum);
    if (other.size() < 2) continue;
    m.crossing_level = level;
    crossings = std::move(other);
  }
  if (crossings.size() >= 2) m.period = SteadyPeriod(crossings);
}

// The mean of `later[j] - earlier[i]` over each instant of `earlier` and the first instant of
// `later` after it, where no other instant of `earlier` comes between: a pulse or an edge
// whole on the screen.
std::optional<double> MeanSpan(const std::vector<double>& earlier,
                               const std::vector<double>& later) {
  double sum = 0;
  int count = 0;
  std::size_t j = 0;
  for (std::size_t i = 0; i < earlier.size(); ++i) {
    while (j < later.size() && later[j] <= earlier[i]) ++j;
    if (j == later.size()) break;
    if (i + 1 < earlier.size() && earlier[i + 1] < later[j]) continue;
    sum += later[j] - earlier[i];
    ++count;
  }
  if (count == 0) return std::nullopt;
  return sum / count;
}

constexpr double kEdgeLow = 0.1;
constexpr double kEdgeHigh = 0.9;

void MeasureEdges(std::span<const double> times, std::span<const double> values,
                  ChannelMeasurements& m) {
  const auto at = [&](double fraction) {
    return (1 - fraction) * m.minimum + fraction * m.maximum;
  };
  const double middle = at(kMiddle);
  m.rises = Crossings(times, values, 1, middle, m.minimum, m.maximum);
  const std::vector<double> falls = Crossings(times, values, -1, middle, m.minimum, m.maximum);
  if (m.period) {
    const std::optional<double> high = MeanSpan(m.rises, falls);
    if (high) m.duty_cycle = 100 * *high / *m.period;
  }
  const double low = at(kEdgeLow);
  const double top = at(kEdgeHigh);
  m.rise_time = MeanSpan(Crossings(times, values, 1, low, m.minimum, m.maximum),
                         Crossings(times, values, 1, top, m.minimum, m.maximum));
  m.fall_time = MeanSpan(Crossings(times, values, -1, top, m.minimum, m.maximum),
                         Crossings(times, values, -1, low, m.minimum, m.maximum));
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
  m.crossing_level = m.mean;
  if (m.maximum > m.minimum) {
    MeasurePeriod(times, values, m);
    MeasureEdges(times, values, m);
  }
  return m;
}

}  // namespace morvane
