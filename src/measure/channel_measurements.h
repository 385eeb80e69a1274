// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <vector>

// What a bench oscilloscope's automatic measurements show for one channel, worked out from the
// samples it drew.

namespace morvane {

struct ChannelMeasurements {
  // The mean time between the first and the last crossing of one level in one direction: the
  // level half-way between the minimum and the maximum where the screen holds two crossings of
  // it in a direction, else the first of 25, 75, 10 and 90 % of the way up that does. None
  // when no level is crossed twice in the same direction (less than one whole period on the
  // screen, or a rectangle whose edges fall near neither end of a short sweep), or when the
  // crossings come at no steady pace (DC with noise).
  std::optional<double> period;
  double crossing_level = 0;  // the level of the period's crossings, in volts
  double maximum = 0;
  double minimum = 0;
  double mean = 0;
  double rms = 0;
  // The share of each period spent above the middle level, in percent, over the whole pulses
  // on the screen; none without a period or a whole pulse.
  std::optional<double> duty_cycle;
  // The mean time of the edges on the screen from 10 % to 90 % of the way up, and back down;
  // none without a whole edge.
  std::optional<double> rise_time;
  std::optional<double> fall_time;
  // The rises through the middle level: where another channel's are compared with these.
  std::vector<double> rises;
};

// `times` and `values` of the same length, at least one sample.
ChannelMeasurements MeasureChannel(std::span<const double> times, std::span<const double> values);

}  // namespace morvane
