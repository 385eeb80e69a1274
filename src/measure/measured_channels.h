// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "measure/channel_measurements.h"
#include "model/quantity_text.h"
#include "render/sweep_samples.h"

// What each front end shows of a channel's measurements: every quantity's value or why there is
// none, and whether it comes from samples the screen does not show (clipped).
//
// A value worked out from samples beyond the screen's top or bottom edge, which the picture
// cuts off, is clipped: the extremes beyond it, the peak-to-peak, mean, RMS, duty cycle and
// edges of a trace that leaves it, the frequency and period of crossings that lie beyond it.
// The screen is the instrument state's, which must still be the one the samples were drawn with.

namespace morvane {

enum class Quantity {
  Frequency,
  Period,
  PeakToPeak,
  Maximum,
  Minimum,
  Mean,
  Rms,
  DutyCycle,
  RiseTime,
  FallTime,
};
inline constexpr std::size_t kQuantityCount = 10;

Unit UnitOf(Quantity quantity);

// Why a quantity has no value.
enum class Missing {
  None,
  NoWholePeriod,  // fewer than two crossings of one level in one direction, or no steady pace
  NoWholePulse,   // a period, but no rise followed by a fall on the screen
  NoWholeEdge,    // no edge from 10 % to 90 % (or back) whole on the screen
  EdgeTooFast,    // an edge within two samples: the sweep cannot time it
  FlatLine,       // the trace does not move: nothing crosses
  NotSamePeriod,  // two channels whose periods differ
};

struct QuantityValue {
  std::optional<double> value;
  Missing missing = Missing::None;
  bool clipped = false;
};

struct MeasuredChannel {
  int channel = 0;
  ChannelMeasurements m;
  std::array<QuantityValue, kQuantityCount> values;  // in Quantity's order
  bool middle_clipped = false;  // the middle level, whose rises time the channel
};

// Channel `ch`'s measurements from the samples it drew.
MeasuredChannel MeasureDrawnChannel(int ch, std::span<const double> times,
                                    std::span<const double> values);

std::vector<MeasuredChannel> MeasureDrawnChannels(const SweepSamples& samples);

// Channel b against channel a, at the same period: b's rise through its middle level nearest
// a's first, as a time shift (positive when b comes later) within half a period, and as b's
// phase ahead of a's in degrees, from -180 to 180.
struct PairMeasurements {
  QuantityValue shift;
  QuantityValue phase;
};
PairMeasurements MeasurePair(const MeasuredChannel& a, const MeasuredChannel& b);

}  // namespace morvane
