// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/answers.h"

#include <optional>
#include <stdexcept>

#include "exercises/readings.h"

namespace morvane {

namespace {

// Works out the exact values asked of an exercise, as a list whose order depends on its kind.
// Answers reads the first trace for most kinds and the last one for a phase shift's lead, and
// Readable turns a missing value into an exception. LeadingChannel and ShownValue later split a
// signed time shift into a channel and a magnitude.
ExactDecimal Readable(const std::optional<ExactDecimal>& value) {
  if (!value) throw std::logic_error("an exercise with an unreadable answer");
  return *value;
}

}  // namespace

std::vector<Answer> Answers(const Exercise& exercise) {
  const TraceDrawing& trace = exercise.traces.front();
  // These three are computed for every kind, so a frequency without a readable value throws even
  // where the kind doesn't ask for it.
  const Answer period{Quantity::Period, Duration(exercise, exercise.period)};
  const Answer frequency{Quantity::Frequency, Readable(Frequency(exercise))};
  const Answer peak_to_peak{Quantity::PeakToPeak, Voltage(trace, trace.peak_to_peak)};
  switch (exercise.kind) {
    case ExerciseKind::Period:
      return {period, frequency};
    case ExerciseKind::Amplitude:
      return {peak_to_peak,
              {Quantity::Maximum, Voltage(trace, trace.middle + trace.peak_to_peak / 2)}};
    case ExerciseKind::DcComponent:
      return {peak_to_peak, {Quantity::DcLevel, Voltage(trace, trace.middle)}};
    case ExerciseKind::PhaseShift: {
      // The time shift keeps the sign of the lead, the angle takes its size: a lead of -3 gives a
      // negative shift and the degrees of 3.
      const HalfDivisions lead = exercise.traces.back().lead;
      return {period,
              {Quantity::TimeShift, Duration(exercise, lead)},
              {Quantity::PhaseAngle, Readable(LeadDegrees(exercise, lead < 0 ? -lead : lead))}};
    }
    case ExerciseKind::DutyRatio:
      return {period,
              {Quantity::HighTime, Duration(exercise, trace.high)},
              {Quantity::DutyRatio, Readable(HighPercent(exercise, trace.high))}};
    case ExerciseKind::Noise:
      return {period, frequency, peak_to_peak};
    case ExerciseKind::EllipsePhase: {
      const TraceDrawing& up = TraceReadUp(exercise);
      // Height and chord use the same trace's sensitivity. A chord of 4 in a height of 8 has a
      // ratio of 0.5, hence 30 degrees.
      return {
          {Quantity::EllipseHeight, Voltage(up, up.peak_to_peak)},
          {Quantity::EllipseChord, Voltage(up, exercise.chord)},
          {Quantity::EllipsePhase,
           RoundedToDigits(EllipseDegrees(exercise.chord, up.peak_to_peak), kIrrationalDigits)}};
    }
    case ExerciseKind::RmsValue: {
      const ExactDecimal maximum = Voltage(trace, trace.peak_to_peak / 2);
      return {{Quantity::Maximum, maximum},
              {Quantity::RmsValue, RoundedToDigits(RmsOfSine(maximum), kIrrationalDigits)}};
    }
    case ExerciseKind::RiseTime:
      return {peak_to_peak, {Quantity::RiseTime, Duration(exercise, TenToNinety(trace.high))}};
    case ExerciseKind::Trigger:
      return {{Quantity::TriggerLevel, Voltage(trace, exercise.start_level)}};
  }
  throw std::logic_error("unknown exercise kind");
}

int LeadingChannel(const Answer& time_shift) { return time_shift.value.IsNegative() ? 1 : 2; }

// Take LeadingChannel from the original answer, as the sign is lost here. Other quantities keep
// theirs, a negative DC level included.
ExactDecimal ShownValue(const Answer& answer) {
  return answer.quantity == Quantity::TimeShift && answer.value.IsNegative() ? -answer.value
                                                                             : answer.value;
}

}  // namespace morvane
