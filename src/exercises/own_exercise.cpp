// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/own_exercise.h"

#include <cmath>
#include <optional>
#include <string>

#include "exercises/exercise_texts.h"
#include "exercises/readings.h"
#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"
#include "settings/settings_state.h"

namespace morvane {

namespace {

// How far a trace may reach up or down from the screen's middle, in half divisions.
constexpr double kScreenHalfHeight = 8;
// Ten divisions across, so the longest period accepted is one that just fills the screen.
constexpr HalfDivisions kScreenWidth = 20;

// Always throws, so code after a failed check may rely on it having passed. The kind's title is
// the sentence's first argument and those in `more` follow it.
[[noreturn]] void Refuse(ExerciseKind kind, Message why, std::vector<SentenceArgument> more = {}) {
  std::vector<SentenceArgument> arguments{KindTitleMessage(kind)};
  arguments.insert(arguments.end(), more.begin(), more.end());
  throw UnreadableReading(Sentence{why, std::move(arguments)});
}

// The double a field holding the value's decimal text gives, as the drawn exercises' settings
// are written.
double ValueOf(const ExactDecimal& value) { return TextToNumber(value.Text('.'), '.'); }

// Rounding alone proves nothing: 6.67 becomes 7. Callers that need an exact reading turn the
// result back into a value and compare it with the setting.
HalfDivisions Nearest(double half_divisions) {
  return static_cast<HalfDivisions>(std::lround(half_divisions));
}

// Every setting, the start-up's where the teacher gave none.
Settings Complete(const Settings& settings) {
  // The reset comes first so that a setting the teacher left out takes its start-up value, not one
  // left by an earlier picture.
  ResetInstrumentState();
  PutSettingsInForce(settings);
  FillBasedetempsValues();
  FillGainValues();
  return SettingsInForce();
}

// The reader of one kind: the channels it needs, each value checked back against the settings.
class Reader {
public:
  // Keeps a reference, so the settings must outlive the reader. They must also have been through
  // Complete, since their optional fields are dereferenced unchecked.
  Reader(const Settings& all, ExerciseKind kind) : all_(all), kind_(kind) {}

  Exercise Read() {
    Exercise exercise{kind_, *all_.index_basedetemps, 0, {}};
    if (kind_ == ExerciseKind::Noise) Refuse(kind_, Message::own_noise_kind);
    if ((all_.xy && all_.xy->voie_x != 0) || (all_.spectrum && all_.spectrum->voie != 0))
      Refuse(kind_, Message::own_not_time_sweep);
    const ChannelSettings& first = Trace(1);
    // The period comes before the traces' lead and high time, which are both fractions of it.
    exercise.period = Period(exercise, first);
    exercise.traces.push_back(Drawing(first));
    const bool two = kind_ == ExerciseKind::PhaseShift;
    if (two) {
      const ChannelSettings& second = Trace(2);
      // An exercise holds a single period, so both channels must have the very same frequency.
      if (*second.frequence != *first.frequence) Refuse(kind_, Message::own_other_frequency);
      exercise.traces.push_back(Drawing(second));
      exercise.traces.back().lead = Lead(exercise, first, second);
    } else if (*all_.channels[2].forme != FormeOff) {
      // Shown beside the reading, named by the picture's description and marks.
      exercise.traces.push_back(Shown(all_.channels[2]));
    }
    if (kind_ == ExerciseKind::DutyRatio) exercise.traces.front().high = High(exercise, first);
    return exercise;
  }

private:
  const ChannelSettings& Trace(int channel) const {
    const ChannelSettings& settings = all_.channels[static_cast<std::size_t>(channel)];
    if (*settings.forme == FormeOff)
      Refuse(kind_, Message::own_channel_off, {std::to_string(channel)});
    const bool waveform = *settings.forme == FormeSinus || *settings.forme == FormeRectangle ||
                          *settings.forme == FormeTriangle;
    // The shape and coupling tests apply only to channels the reading uses; a second channel
    // merely shown beside it skips them.
    if (!waveform || *settings.couplage != CouplageDC)
      Refuse(kind_, Message::own_not_a_trace, {std::to_string(channel)});
    return settings;
  }

  void OnDivision(bool exact) const {
    if (!exact) Refuse(kind_, Message::own_not_on_division);
  }

  // At 250 Hz and 0.001 s a division, 2 / 0.25 gives 8 half divisions, which read back as 250 Hz.
  // At 300 Hz, 6.67 rounds to 7, which does not give 300 back, so the reading is refused.
  HalfDivisions Period(Exercise& exercise, const ChannelSettings& trace) const {
    const double time_base =
        ValeursBasedetemps[static_cast<std::size_t>(exercise.index_basedetemps)];
    exercise.period = Nearest(2 / (*trace.frequence * time_base));
    if (exercise.period > kScreenWidth) Refuse(kind_, Message::own_off_screen);
    // A very short period rounds to 0 and is refused here, before a frequency is worked out from
    // it.
    OnDivision(exercise.period > 0);
    const std::optional<ExactDecimal> frequency = Frequency(exercise);
    OnDivision(frequency && ValueOf(*frequency) == *trace.frequence);
    return exercise.period;
  }

  // The heights the kind reads: the peak-to-peak voltage, and the middle for the maximum and
  // the DC component; the trace must stay on the screen.
  TraceDrawing Drawing(const ChannelSettings& trace) const {
    TraceDrawing drawing = Shown(trace);
    const bool heights = kind_ == ExerciseKind::Amplitude || kind_ == ExerciseKind::DcComponent;
    if (!heights) return drawing;
    OnDivision(drawing.peak_to_peak > 0 &&
               ValueOf(Voltage(drawing, drawing.peak_to_peak)) == *trace.vpp);
    // The offset may be zero or negative, unlike the peak-to-peak height, so only the match is
    // asked.
    OnDivision(ValueOf(Voltage(drawing, drawing.middle)) == *trace.offset);
    // The maximum lies half the height above the middle, so an odd count would put it between two
    // half divisions.
    if (kind_ == ExerciseKind::Amplitude) OnDivision(drawing.peak_to_peak % 2 == 0);
    const double gain = ValeursGain[static_cast<std::size_t>(drawing.index_gain)];
    // The vertical shift moves the trace without changing its reading, so it counts here but not
    // in `middle`. With a gain of 1, an offset of 1, no shift and 4 peak to peak, the centre is 2
    // and the reach 4: 6 of the 8 allowed.
    const double centre = 2 * (*trace.decalage_vertical + *trace.offset) / gain;
    const double reach = drawing.peak_to_peak / 2.0;
    // The small margin lets a trace that just touches the edge pass despite floating-point error.
    if (std::abs(centre) + reach > kScreenHalfHeight + 1e-9) Refuse(kind_, Message::own_off_screen);
    return drawing;
  }

  // Rounds without checking, which is enough for a trace that is only shown; Drawing adds the
  // checks for heights that are read.
  static TraceDrawing Shown(const ChannelSettings& trace) {
    const double gain = ValeursGain[static_cast<std::size_t>(*trace.index_gain)];
    return TraceDrawing{.forme = *trace.forme,
                        .index_gain = *trace.index_gain,
                        .peak_to_peak = Nearest(2 * *trace.vpp / gain),
                        .middle = Nearest(2 * *trace.offset / gain),
                        .noisy = *trace.niveau_bruit > 0};
  }

  // Channel 2's lead on channel 1, within half a period either way.
  HalfDivisions Lead(const Exercise& exercise, const ChannelSettings& first,
                     const ChannelSettings& second) const {
    // fmod keeps the sign of the difference, so the result lies between -360 and 360 and one turn
    // at most brings it above -180 and up to 180: 350 becomes -10.
    double degrees = std::fmod(*second.phase - *first.phase, 360.0);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    const HalfDivisions lead = Nearest(degrees / 360 * exercise.period);
    // The size is checked without its sign, which stays in the lead. With a period of 8, 45
    // degrees is 1 half division, and 1/8 of a turn reads back as 45.
    const std::optional<ExactDecimal> read = LeadDegrees(exercise, lead < 0 ? -lead : lead);
    OnDivision(lead != 0 && read && ValueOf(*read) == std::abs(degrees));
    return lead;
  }

  // A duty cycle of 25 with a period of 8 gives 2 half divisions high. Rounding to 0 or to the
  // whole period is refused, as no edge would be left to read.
  HalfDivisions High(const Exercise& exercise, const ChannelSettings& trace) const {
    if (*trace.forme != FormeRectangle) Refuse(kind_, Message::own_not_rectangle);
    const HalfDivisions high = Nearest(*trace.duty_cycle / 100 * exercise.period);
    const std::optional<ExactDecimal> read = HighPercent(exercise, high);
    OnDivision(high > 0 && high < exercise.period && read && ValueOf(*read) == *trace.duty_cycle);
    return high;
  }

  const Settings& all_;
  ExerciseKind kind_;
};

}  // namespace

// The completed settings serve the readings, while the result keeps the teacher's own. The first
// refusal throws, so no partial list is returned.
OwnExercise MakeOwnExercise(const Settings& settings, const std::vector<ExerciseKind>& asked) {
  const Settings all = Complete(settings);
  OwnExercise own{settings, {}};
  for (const ExerciseKind kind : asked) own.readings.push_back(Reader(all, kind).Read());
  return own;
}

}  // namespace morvane
