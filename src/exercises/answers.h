// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "exercises/exact_decimal.h"
#include "exercises/exercise.h"

// What a student is asked to find on an exercise's picture, in the order of the questions.

namespace morvane {

enum class Quantity {
  Period,
  Frequency,
  PeakToPeak,
  Maximum,
  DcLevel,
  TimeShift,  // channel 2 ahead of channel 1; negative when it lags
  PhaseAngle,
  HighTime,
  DutyRatio,
  EllipseHeight,  // the XY figure's whole height, on channel 2's sensitivity
  EllipseChord,   // its height on the vertical axis
  EllipsePhase,   // arcsin(chord / height), rounded
  RmsValue,       // Vmax / sqrt 2, rounded
  RiseTime,
  TriggerLevel,  // where channel 1's trace starts, above its ground marker
};

struct Answer {
  Quantity quantity;
  ExactDecimal value;  // in s, Hz, V, degrees or per cent
  bool operator==(const Answer&) const = default;
  auto operator<=>(const Answer&) const = default;
};

// Throws std::logic_error for an exercise whose answers are not readable values, which the
// readable exercises never are.
std::vector<Answer> Answers(const Exercise& exercise);

// The channel a time shift puts ahead: 2, or 1 when the shift is negative.
int LeadingChannel(const Answer& time_shift);

// The value as the pages give it: a time shift without its sign, which the leading channel
// says apart.
ExactDecimal ShownValue(const Answer& answer);

}  // namespace morvane
