// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_settings.h"

#include "exercises/readings.h"
#include "model/instrument_state.h"
#include "model/number_text.h"

namespace morvane {

namespace {

// The double a field holding the value's decimal text gives.
double ValueOf(const ExactDecimal& value) { return TextToNumber(value.Text('.'), '.'); }

// Offset, phase and duty cycle are given only where they differ from the start-up's 0, 0 and
// half the period.
ChannelSettings TraceSettings(const Exercise& exercise, const TraceDrawing& trace) {
  ChannelSettings channel;
  channel.forme = trace.forme;
  channel.frequence = ValueOf(*Frequency(exercise));
  channel.vpp = ValueOf(Voltage(trace, trace.peak_to_peak));
  if (trace.middle != 0) channel.offset = ValueOf(Voltage(trace, trace.middle));
  if (trace.lead != 0) channel.phase = ValueOf(*LeadDegrees(exercise, trace.lead));
  if (trace.high != 0) channel.duty_cycle = ValueOf(*HighPercent(exercise, trace.high));
  // A tenth of a division RMS: plainly noisy, still readable through the middle of the band.
  channel.niveau_bruit = trace.noisy ? ValueOf(Voltage(trace, 1) * ExactDecimal(2, -1)) : 0.0;
  channel.index_gain = trace.index_gain;
  return channel;
}

}  // namespace

Settings ExerciseSettings(const Exercise& exercise, ClockSeconds seed) {
  Settings settings;
  for (std::size_t i = 0; i < exercise.traces.size(); ++i)
    settings.channels[i + 1] = TraceSettings(exercise, exercise.traces[i]);
  if (exercise.traces.size() < 2) settings.channels[2].forme = FormeOff;
  if (exercise.kind == ExerciseKind::Trigger)
    settings.channels[1].phase = ValueOf(*StartPhase(exercise));
  if (exercise.kind == ExerciseKind::EllipsePhase) {
    // Channel 2 ahead by arcsin(b/a), to six digits: the same text, so the same double, on
    // every machine.
    const TraceDrawing& up = exercise.traces.back();
    settings.channels[2].phase =
        ValueOf(RoundedToDigits(EllipseDegrees(exercise.chord, up.peak_to_peak), 6));
    settings.xy = XYSettings{1, 2};
  }
  settings.index_basedetemps = exercise.index_basedetemps;
  settings.seed = seed;
  return settings;
}

}  // namespace morvane
