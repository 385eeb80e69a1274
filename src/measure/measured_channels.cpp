// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measured_channels.h"

#include "render/row_mapping.h"

namespace morvane {

namespace {

// An edge this short lies between two samples or nearly: its interpolated time says nothing.
constexpr double kFewestEdgeSamples = 2;

// `missing` counts only when there is no value, so callers may pass the reason unconditionally; a
// missing value is never marked clipped.
QuantityValue Of(std::optional<double> value, Missing missing, bool clipped) {
  if (!value) return {std::nullopt, missing, false};
  return {value, Missing::None, clipped};
}

QuantityValue Edge(std::optional<double> time, double sample_step, bool flat, bool clipped) {
  if (flat) return {std::nullopt, Missing::FlatLine, false};
  // With samples 1 us apart, an edge of 1.5 us is refused and one of 2 us is kept.
  if (time && *time < kFewestEdgeSamples * sample_step) {
    return {std::nullopt, Missing::EdgeTooFast, false};
  }
  return Of(time, Missing::NoWholeEdge, clipped);
}

}  // namespace

Unit UnitOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Frequency:
      return Unit::Hertz;
    case Quantity::Period:
    case Quantity::RiseTime:
    case Quantity::FallTime:
      return Unit::Second;
    case Quantity::DutyCycle:
      return Unit::Percent;
    // Whatever is not listed above is taken as a voltage; a new quantity in another unit would
    // silently get volts without its own case.
    default:
      return Unit::Volt;
  }
}

// The mapping from volts to rows is monotonic, so the samples all lie on the screen when the
// extremes do, and a period is clipped when its crossings' level lies off it.
MeasuredChannel MeasureDrawnChannel(int ch, std::span<const double> times,
                                    std::span<const double> values) {
  MeasuredChannel c;
  c.channel = ch;
  c.m = MeasureChannel(times, values);
  const ChannelMeasurements& m = c.m;
  const RowScale scale(ch);
  const auto off = [&](double v) { return !OnScreenRow(scale.RowValue(v)); };
  const bool top = off(m.maximum);
  const bool bottom = off(m.minimum);
  // Values that draw on the whole waveform, such as the mean, are marked clipped when either
  // extreme is off the screen; the maximum and the minimum answer only for themselves.
  const bool any = top || bottom;
  const bool flat = !(m.maximum > m.minimum);
  const bool period_clipped = m.period && off(m.crossing_level);
  // The level of `rises`, which MeasurePair compares. It can differ from crossing_level, which may
  // lie 25 % of the way up instead.
  c.middle_clipped = off(0.5 * m.minimum + 0.5 * m.maximum);
  const Missing no_period = flat ? Missing::FlatLine : Missing::NoWholePeriod;
  const std::optional<double> frequency =
      m.period ? std::optional<double>(1 / *m.period) : std::nullopt;
  // The first interval stands for the whole sweep, which relies on even spacing. A single sample
  // has no interval, but it is also flat, so Edge returns before using the step.
  const double step = times.size() > 1 ? times[1] - times[0] : 0;
  c.values = {
      Of(frequency, no_period, period_clipped),
      Of(m.period, no_period, period_clipped),
      Of(m.maximum - m.minimum, Missing::None, any),
      Of(m.maximum, Missing::None, top),
      Of(m.minimum, Missing::None, bottom),
      Of(m.mean, Missing::None, any),
      Of(m.rms, Missing::None, any),
      Of(m.duty_cycle, m.period ? Missing::NoWholePulse : no_period, any),
      Edge(m.rise_time, step, flat, any),
      Edge(m.fall_time, step, flat, any),
  };
  return c;
}

std::vector<MeasuredChannel> MeasureDrawnChannels(const SweepSamples& samples) {
  std::vector<MeasuredChannel> measured;
  // `values` is indexed alongside `channels`, so it needs at least as many rows.
  for (std::size_t k = 0; k < samples.channels.size(); ++k) {
    measured.push_back(MeasureDrawnChannel(samples.channels[k], samples.times, samples.values[k]));
  }
  return measured;
}

}  // namespace morvane
