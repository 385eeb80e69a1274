// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "exercises/exact_decimal.h"
#include "exercises/exercise.h"

// The values an exercise is drawn with and read as, worked out exactly from its divisions and
// rungs.

namespace morvane {

// The most significant digits a worked-out value may have and still be read off a picture.
inline constexpr int kReadableDigits = 4;

std::string_view TimeBaseLabel(const Exercise& exercise);  // "1 ms"
std::string_view GainLabel(const TraceDrawing& trace);     // "500 mV"

ExactDecimal Divisions(HalfDivisions length);
ExactDecimal Duration(const Exercise& exercise, HalfDivisions length);  // seconds
ExactDecimal Voltage(const TraceDrawing& trace, HalfDivisions length);  // volts

// 1 / period, the lead in degrees (360 x lead / period) and the time high in per cent of the
// period; nothing when the value has more than kReadableDigits digits.
std::optional<ExactDecimal> Frequency(const Exercise& exercise);
std::optional<ExactDecimal> LeadDegrees(const Exercise& exercise, HalfDivisions lead);
std::optional<ExactDecimal> HighPercent(const Exercise& exercise, HalfDivisions high);

// The trace whose voltages are read: channel 2 in XY mode, which is drawn up; else channel 1.
const TraceDrawing& TraceReadUp(const Exercise& exercise);

// The digits a value worked out through a square root or an arcsine is given to, rounded to
// the nearest: the key's and the boxes' value.
inline constexpr int kIrrationalDigits = 3;

// `value` > 0 to `digits` significant digits, to the nearest; scaled by tens, so that every
// machine finds the same digits.
ExactDecimal RoundedToDigits(double value, int digits);

// arcsin(chord / height) in degrees, unrounded; and vmax / sqrt 2 in volts.
double EllipseDegrees(HalfDivisions chord, HalfDivisions height);
double RmsOfSine(ExactDecimal maximum);

// The phase, in degrees from 0 to 360, that starts channel 1's trace at `start_level` on its
// slope, for a sine started at its middle or half its amplitude away, or a triangle started short
// of its peaks; nothing where that phase has too many digits.
std::optional<ExactDecimal> StartPhase(const Exercise& exercise);

// The rising ramp's time from 10 % to 90 % of its height: four fifths of its rise.
HalfDivisions TenToNinety(HalfDivisions rise);

}  // namespace morvane
