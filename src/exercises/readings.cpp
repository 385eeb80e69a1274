// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/readings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"

namespace morvane {

namespace {

// Turns an exercise's lengths, counted in half divisions, and its rungs into the values it asks
// for. Duration and Voltage multiply the divisions by the rung's value, parsed back from its
// label, and a label that does not parse throws. Ratios are exact quotients that come back empty
// when they need too many digits. The arcsine and the square root go through doubles, which
// RoundedToDigits brings back to a decimal.
ExactDecimal LabelValue(std::string_view label, std::string_view unit) {
  const std::optional<ExactDecimal> value = ExactDecimal::FromLabel(label, unit);
  if (!value) throw std::logic_error("not a ladder label: " + std::string(label));
  return *value;
}

}  // namespace

std::string_view TimeBaseLabel(const Exercise& exercise) {
  // The labels are filled before the table is read; the index itself is not checked.
  FillBasedetempsLabels();
  return LibellesBasedetemps[static_cast<std::size_t>(exercise.index_basedetemps)];
}

std::string_view GainLabel(const TraceDrawing& trace) {
  FillGainLabels();
  return LibellesGain[static_cast<std::size_t>(trace.index_gain)];
}

// Five tenths for each half division: 3 gives 15 x 10^-1, or 1.5 divisions.
ExactDecimal Divisions(HalfDivisions length) { return ExactDecimal(length * 5, -1); }

ExactDecimal Duration(const Exercise& exercise, HalfDivisions length) {
  return Divisions(length) * LabelValue(TimeBaseLabel(exercise), "s");
}

ExactDecimal Voltage(const TraceDrawing& trace, HalfDivisions length) {
  return Divisions(length) * LabelValue(GainLabel(trace), "V");
}

// A period of 8 half divisions at 1 ms is 0.004 s and gives 250 Hz; one of 6 gives 333.33...,
// hence nothing.
std::optional<ExactDecimal> Frequency(const Exercise& exercise) {
  return ExactDecimal::Quotient(ExactDecimal(1, 0), Duration(exercise, exercise.period),
                                kReadableDigits);
}

std::optional<ExactDecimal> LeadDegrees(const Exercise& exercise, HalfDivisions lead) {
  return ExactDecimal::Quotient(ExactDecimal(360 * lead, 0), ExactDecimal(exercise.period, 0),
                                kReadableDigits);
}

std::optional<ExactDecimal> HighPercent(const Exercise& exercise, HalfDivisions high) {
  return ExactDecimal::Quotient(ExactDecimal(100 * high, 0), ExactDecimal(exercise.period, 0),
                                kReadableDigits);
}

const TraceDrawing& TraceReadUp(const Exercise& exercise) {
  return exercise.kind == ExerciseKind::EllipsePhase ? exercise.traces.back()
                                                     : exercise.traces.front();
}

ExactDecimal RoundedToDigits(double value, int digits) {
  double low = 1;
  for (int i = 1; i < digits; ++i) low *= 10;
  int exponent = 0;
  // Zero or less would never leave this loop, hence the header's `value` > 0. With 3 digits,
  // 0.35355 becomes 353.55 with exponent -3, then 354 x 10^-3.
  for (; value < low; --exponent) value *= 10;
  for (; value >= 10 * low; ++exponent) value /= 10;
  return {std::llround(value), exponent};
}

double EllipseDegrees(HalfDivisions chord, HalfDivisions height) {
  // The cast keeps the ratio from being a whole-number division; a chord longer than the height
  // has no arcsine.
  return std::asin(static_cast<double>(chord) / height) * 180 / std::numbers::pi;
}

double RmsOfSine(ExactDecimal maximum) {
  return TextToNumber(maximum.Text('.'), '.') / std::numbers::sqrt2;
}

// A sine is at sin(phase) of its amplitude; a triangle starts at its minimum at phase 0 and
// rises for half its period.
std::optional<ExactDecimal> StartPhase(const Exercise& exercise) {
  const TraceDrawing& trace = exercise.traces.front();
  const HalfDivisions above = exercise.start_level - trace.middle;
  if (trace.forme == FormeSinus) {
    if (above != 0 && 4 * std::abs(above) != trace.peak_to_peak)
      throw std::logic_error("a sine started off its middle and its half amplitude");
    // Half the amplitude is reached at 30 degrees, or at 330 below the middle; the falling slope
    // mirrors these to 150 and 210, and 0 to 180.
    const int rising = above > 0 ? 30 : above < 0 ? 330 : 0;
    return ExactDecimal(exercise.falling ? (540 - rising) % 360 : rising, 0);
  }
  if (2 * std::abs(above) >= trace.peak_to_peak)
    throw std::logic_error("a triangle started on a peak");
  // 90 + 180 x above / peak to peak on the rising ramp, 270 - that on the falling one.
  const HalfDivisions height = trace.peak_to_peak;
  // Kept multiplied by the height to stay in whole numbers: 2 above the middle of a height of 8
  // gives 1080 / 8 = 135 degrees rising, 1800 / 8 = 225 falling.
  const std::int64_t degrees_by_height =
      exercise.falling ? 270 * height - 180 * above : 90 * height + 180 * above;
  return ExactDecimal::Quotient({degrees_by_height, 0}, {height, 0}, kReadableDigits + 2);
}

// Whole-number division, exact for multiples of 5: a rise of 10 gives 8.
HalfDivisions TenToNinety(HalfDivisions rise) { return rise * 4 / 5; }

}  // namespace morvane
