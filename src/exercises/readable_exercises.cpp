// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/readable_exercises.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <string_view>

#include "exercises/readings.h"
#include "exercises/tolerances.h"
#include "model/instrument_state.h"
#include "model/ladders.h"

namespace morvane {

namespace {

// The screen is 10 divisions wide and 8 high. A trace keeps half a division from the frame, where
// 1-pixel lines would vanish into it.
constexpr HalfDivisions kScreenWidth = 20;
constexpr HalfDivisions kHighestPeak = 7;

// Periods of two divisions or more, so a period spans enough of the graticule to read, and of five
// or fewer, so that two of them show; eight divisions for the slower signals.
const std::vector<HalfDivisions> kPeriods = {4, 5, 8, 10, 16};
// Periods of whole divisions for the phase shift, read in halves of them.
const std::vector<HalfDivisions> kWholePeriods = {8, 10, 16};

const std::vector<int> kWaveforms = {FormeSinus, FormeTriangle, FormeRectangle};

int RungIndex(std::string_view label, std::span<const std::string_view> labels) {
  return static_cast<int>(std::find(labels.begin(), labels.end(), label) - labels.begin());
}

std::vector<int> RungsBetween(std::string_view first, std::string_view last,
                              std::span<const std::string_view> labels) {
  std::vector<int> rungs;
  for (int i = RungIndex(first, labels); i <= RungIndex(last, labels); ++i) rungs.push_back(i);
  return rungs;
}

// The rungs a level's pictures use (class_levels.h).
struct Rungs {
  std::vector<int> time_bases;
  std::vector<int> gains;
};

Rungs RungsOf(const LevelRules& rules) {
  FillBasedetempsLabels();
  FillGainLabels();
  return {RungsBetween(rules.fastest_time_base, rules.slowest_time_base, LibellesBasedetemps),
          RungsBetween(rules.finest_gain, rules.coarsest_gain, LibellesGain)};
}

struct Timing {
  int index_basedetemps;
  HalfDivisions period;
};

// Every time base and period whose frequency reads as a short decimal.
std::vector<Timing> ReadableTimings(const Rungs& rungs, const std::vector<HalfDivisions>& periods) {
  std::vector<Timing> timings;
  for (const int time_base : rungs.time_bases) {
    for (const HalfDivisions period : periods) {
      const Exercise probe{ExerciseKind::Period, time_base, period, {}};
      if (Frequency(probe)) timings.push_back({time_base, period});
    }
  }
  return timings;
}

// A trace of 4 or 6 divisions peak to peak, centred on its ground marker.
TraceDrawing AnyTrace(const Rungs& rungs, VariantRandom& random) {
  return {.forme = random.OneOf(kWaveforms),
          .index_gain = random.OneOf(rungs.gains),
          .peak_to_peak = random.OneOf(std::vector<HalfDivisions>{8, 12})};
}

Exercise WithTiming(ExerciseKind kind, Timing timing, std::vector<TraceDrawing> traces) {
  return {kind, timing.index_basedetemps, timing.period, std::move(traces)};
}

std::vector<Exercise> PeriodExercises(ExerciseKind kind, const Rungs& rungs,
                                      VariantRandom& random) {
  std::vector<Exercise> exercises;
  for (const Timing timing : ReadableTimings(rungs, kPeriods)) {
    TraceDrawing trace = AnyTrace(rungs, random);
    trace.noisy = kind == ExerciseKind::Noise;
    exercises.push_back(WithTiming(kind, timing, {trace}));
  }
  return exercises;
}

// Whole divisions peak to peak, so that the maximum falls on a whole or half division.
std::vector<Exercise> AmplitudeExercises(const Rungs& rungs, VariantRandom& random) {
  const std::vector<Timing> timings = ReadableTimings(rungs, kPeriods);
  std::vector<Exercise> exercises;
  for (const int gain : rungs.gains) {
    for (HalfDivisions peak_to_peak = 4; peak_to_peak <= 2 * kHighestPeak; peak_to_peak += 2) {
      const TraceDrawing trace{random.OneOf(kWaveforms), gain, peak_to_peak};
      exercises.push_back(WithTiming(ExerciseKind::Amplitude, random.OneOf(timings), {trace}));
    }
  }
  return exercises;
}

std::vector<Exercise> OffsetExercises(const Rungs& rungs, VariantRandom& random) {
  const std::vector<Timing> timings = ReadableTimings(rungs, kPeriods);
  std::vector<Exercise> exercises;
  for (const int gain : rungs.gains) {
    for (HalfDivisions middle = -6; middle <= 6; ++middle) {
      std::vector<HalfDivisions> heights;
      for (HalfDivisions height = 4; height / 2 + std::abs(middle) <= kHighestPeak; height += 2) {
        heights.push_back(height);
      }
      if (middle == 0 || heights.empty()) continue;
      const HalfDivisions peak_to_peak = random.OneOf(heights);
      const TraceDrawing trace{random.OneOf(kWaveforms), gain, peak_to_peak, middle};
      exercises.push_back(WithTiming(ExerciseKind::DcComponent, random.OneOf(timings), {trace}));
    }
  }
  return exercises;
}

// Channel 2 ahead or behind by less than half a period, so that which one leads is plain.
std::vector<Exercise> PhaseExercises(const Rungs& rungs, VariantRandom& random) {
  std::vector<Exercise> exercises;
  for (const Timing timing : ReadableTimings(rungs, kWholePeriods)) {
    for (HalfDivisions shift = 1; 2 * shift < timing.period; ++shift) {
      const Exercise probe{ExerciseKind::PhaseShift, timing.index_basedetemps, timing.period, {}};
      if (!LeadDegrees(probe, shift)) continue;
      for (const int sign : {1, -1}) {
        const std::vector<int>& gains = rungs.gains;
        TraceDrawing first{FormeSinus, random.OneOf(gains), 12};
        // Two voltages of one circuit, on the same rung or the next either way: a reading of
        // the shift, not of two unrelated scales.
        const int rung = first.index_gain + random.OneOf(std::vector<int>{-1, 0, 1});
        TraceDrawing second{FormeSinus, std::clamp(rung, gains.front(), gains.back()), 8};
        second.lead = sign * shift;
        exercises.push_back(WithTiming(ExerciseKind::PhaseShift, timing, {first, second}));
      }
    }
  }
  return exercises;
}

// A rectangle between 0 and its top level, or centred on its ground marker.
std::vector<Exercise> DutyCycleExercises(const Rungs& rungs, VariantRandom& random) {
  std::vector<Exercise> exercises;
  for (const Timing timing : ReadableTimings(rungs, kPeriods)) {
    if (timing.period > kScreenWidth / 2) continue;  // two periods at least
    for (HalfDivisions high = 1; high < timing.period; ++high) {
      TraceDrawing trace = AnyTrace(rungs, random);
      trace.forme = FormeRectangle;
      trace.high = high;
      if (random.Below(2) == 0) {
        trace.peak_to_peak = random.OneOf(std::vector<HalfDivisions>{4, 6});
        trace.middle = trace.peak_to_peak / 2;
      }
      exercises.push_back(WithTiming(ExerciseKind::DutyRatio, timing, {trace}));
    }
  }
  return exercises;
}

// Two sines of one frequency in XY mode, channel 2 ahead by less than a quarter period, so that
// the ellipse leans along the rising diagonal: its whole height a on whole divisions, its height b
// on the vertical axis on whole or half ones, and sin phi = b / a. Channel 1 spans 4 to 8
// divisions across, on a rung of its own.
std::vector<Exercise> EllipseExercises(const Rungs& rungs, VariantRandom& random) {
  const std::vector<Timing> timings = ReadableTimings(rungs, kPeriods);
  std::vector<Exercise> exercises;
  for (const int gain : rungs.gains) {
    for (HalfDivisions height = 8; height <= 2 * kHighestPeak; height += 2) {
      for (HalfDivisions chord = 1; chord < height; ++chord) {
        const TraceDrawing across{FormeSinus, random.OneOf(rungs.gains),
                                  random.OneOf(std::vector<HalfDivisions>{8, 12, 16})};
        const TraceDrawing up{FormeSinus, gain, height};
        Exercise exercise =
            WithTiming(ExerciseKind::EllipsePhase, random.OneOf(timings), {across, up});
        exercise.chord = chord;
        exercises.push_back(exercise);
      }
    }
  }
  return exercises;
}

// A sine centred on its ground marker, whole divisions peak to peak as for the amplitude.
std::vector<Exercise> RmsExercises(const Rungs& rungs, VariantRandom& random) {
  const std::vector<Timing> timings = ReadableTimings(rungs, kPeriods);
  std::vector<Exercise> exercises;
  for (const int gain : rungs.gains) {
    for (HalfDivisions peak_to_peak = 4; peak_to_peak <= 2 * kHighestPeak; peak_to_peak += 2) {
      const TraceDrawing trace{FormeSinus, gain, peak_to_peak};
      exercises.push_back(WithTiming(ExerciseKind::RmsValue, random.OneOf(timings), {trace}));
    }
  }
  return exercises;
}

// The generator's rectangle has no rise time to read: its edges fall between two samples. A
// triangle whose time high is its rise, started at its minimum on the screen's left edge, is the
// slow edge a teacher shows instead: 5 divisions high, so that 10 % and 90 % of the way up fall
// on half divisions, and a rise of 5 or 10 divisions, so that they are crossed on half
// divisions across too (half a division and one division in).
struct Ramp {
  HalfDivisions rise;
  HalfDivisions period;
};
constexpr Ramp kRamps[] = {{10, 16}, {10, 20}, {10, 25}, {10, 40}, {20, 25}, {20, 32}, {20, 40}};
constexpr HalfDivisions kRampHeight = 10;

std::vector<Exercise> RiseTimeExercises(const Rungs& rungs, VariantRandom& random) {
  std::vector<Exercise> exercises;
  for (const int time_base : rungs.time_bases) {
    for (const Ramp ramp : kRamps) {
      const Exercise probe{ExerciseKind::RiseTime, time_base, ramp.period, {}};
      if (!Frequency(probe) || !HighPercent(probe, ramp.rise)) continue;
      TraceDrawing trace{FormeTriangle, random.OneOf(rungs.gains), kRampHeight};
      trace.middle = random.OneOf(std::vector<HalfDivisions>{-1, 1});
      trace.high = ramp.rise;
      exercises.push_back(WithTiming(ExerciseKind::RiseTime, {time_base, ramp.period}, {trace}));
    }
  }
  return exercises;
}

// A steady trace started, on the screen's left edge, at the level and on the slope asked: a
// sine at its middle or half its amplitude away, so that its phase is a whole number of degrees;
// a triangle anywhere short of its peaks. The trigger's marker would give the level away: the
// picture is the free-running sweep with the phase that starts it there.
std::vector<Exercise> TriggerExercises(const Rungs& rungs, VariantRandom& random) {
  const std::vector<Timing> timings = ReadableTimings(rungs, kPeriods);
  std::vector<Exercise> exercises;
  for (const int gain : rungs.gains) {
    for (const int forme : {FormeSinus, FormeTriangle}) {
      for (const HalfDivisions peak_to_peak : {8, 12}) {
        std::vector<HalfDivisions> starts = {-peak_to_peak / 4, 0, peak_to_peak / 4};
        if (forme == FormeTriangle) {
          starts.clear();
          for (HalfDivisions above = 1 - peak_to_peak / 2; 2 * above < peak_to_peak; ++above)
            starts.push_back(above);
        }
        for (const HalfDivisions above : starts) {
          for (const bool falling : {false, true}) {
            TraceDrawing trace{forme, gain, peak_to_peak};
            trace.middle = random.OneOf(std::vector<HalfDivisions>{-1, 0, 1});
            Exercise exercise = WithTiming(ExerciseKind::Trigger, random.OneOf(timings), {trace});
            exercise.start_level = trace.middle + above;
            exercise.falling = falling;
            if (StartPhase(exercise)) exercises.push_back(exercise);
          }
        }
      }
    }
  }
  return exercises;
}

std::vector<Exercise> Drawable(ExerciseKind kind, const Rungs& rungs, VariantRandom& random) {
  switch (kind) {
    case ExerciseKind::Period:
    case ExerciseKind::Noise:
      return PeriodExercises(kind, rungs, random);
    case ExerciseKind::Amplitude:
      return AmplitudeExercises(rungs, random);
    case ExerciseKind::DcComponent:
      return OffsetExercises(rungs, random);
    case ExerciseKind::PhaseShift:
      return PhaseExercises(rungs, random);
    case ExerciseKind::DutyRatio:
      return DutyCycleExercises(rungs, random);
    case ExerciseKind::EllipsePhase:
      return EllipseExercises(rungs, random);
    case ExerciseKind::RmsValue:
      return RmsExercises(rungs, random);
    case ExerciseKind::RiseTime:
      return RiseTimeExercises(rungs, random);
    case ExerciseKind::Trigger:
      return TriggerExercises(rungs, random);
  }
  return {};
}

// The lengths a student reads off the picture to answer, in half divisions.
std::vector<HalfDivisions> ReadLengths(const Exercise& exercise) {
  const TraceDrawing& trace = exercise.traces.front();
  switch (exercise.kind) {
    case ExerciseKind::Period:
      return {exercise.period};
    case ExerciseKind::Noise:
      return {exercise.period, trace.peak_to_peak};
    case ExerciseKind::Amplitude:
      return {trace.peak_to_peak, trace.peak_to_peak / 2};
    case ExerciseKind::DcComponent:
      return {trace.middle};
    case ExerciseKind::PhaseShift:
      return {exercise.period, exercise.traces.back().lead};
    case ExerciseKind::DutyRatio:
      return {exercise.period, trace.high};
    case ExerciseKind::EllipsePhase:
      return {exercise.traces.back().peak_to_peak, exercise.chord};
    case ExerciseKind::RmsValue:
      return {trace.peak_to_peak, trace.peak_to_peak / 2};
    case ExerciseKind::RiseTime:
      return {trace.peak_to_peak, TenToNinety(trace.high)};
    case ExerciseKind::Trigger:
      return {exercise.start_level};
  }
  return {};
}

bool OnWholeDivisions(const Exercise& exercise) {
  const std::vector<HalfDivisions> lengths = ReadLengths(exercise);
  return std::all_of(lengths.begin(), lengths.end(),
                     [](HalfDivisions length) { return length % 2 == 0; });
}

}  // namespace

// A time shift or a time high read to a tick is too rough a start for a worked-out value when
// it is short: those exercises are left out rather than accept a phase shift or a duty cycle
// far from its answer.
std::vector<Exercise> ReadableExercises(ExerciseKind kind, VariantRandom& random,
                                        const LevelRules& rules) {
  std::vector<Exercise> exercises = Drawable(kind, RungsOf(rules), random);
  std::erase_if(exercises, [&rules](const Exercise& exercise) {
    return !WorkedOutWithinBound(exercise) ||
           (!rules.half_divisions && !OnWholeDivisions(exercise));
  });
  return exercises;
}

}  // namespace morvane
