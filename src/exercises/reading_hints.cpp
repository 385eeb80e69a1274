// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/reading_hints.h"

#include "exercises/readings.h"

namespace morvane {

namespace {

// Builds the sentence that tells a student how one quantity is read on an exercise's picture.
// ReadingHint chooses a message by quantity; for a span read off the screen, the writer puts the
// span's words and the rung's label into a second message, across with the time base or up with a
// trace's gain. Quantities worked out from others, such as the frequency, get a fixed text with
// nothing filled in.
class HintWriter {
public:
  HintWriter(const Exercise& exercise, Language language)
      : exercise_(exercise), language_(language) {}

  std::string Across(Message span) const {
    std::string what = In(span);
    // The noisy wording wraps the span first, so that the sentence below takes it as one phrase.
    if (exercise_.traces.front().noisy) what = Say(Message::hint_noisy_span, language_, {what});
    return Say(Message::hint_across, language_, {what, TimeBaseLabel(exercise_)});
  }

  std::string Up(Message span) const {
    const TraceDrawing& trace = exercise_.traces.front();
    std::string what = In(span);
    if (trace.noisy) what = Say(Message::hint_noisy_band, language_, {what});
    return Say(Message::hint_up, language_, {what, GainLabel(trace)});
  }

  // Channel 2's figure in XY mode, on its own sensitivity.
  std::string UpTheFigure(Message span) const {
    return Say(Message::hint_up_figure, language_, {In(span), GainLabel(TraceReadUp(exercise_))});
  }

  std::string In(Message message) const { return std::string(Text(message, language_)); }

private:
  // A reference, not a copy: the exercise must outlive the writer, which ReadingHint keeps only
  // for one call.
  const Exercise& exercise_;
  Language language_;
};

}  // namespace

std::string ReadingHint(const Exercise& exercise, Quantity quantity, Language language) {
  const HintWriter writer(exercise, language);
  switch (quantity) {
    case Quantity::Period:
      return writer.Across(Message::hint_period_span);
    case Quantity::Frequency:
      return writer.In(Message::hint_frequency);
    case Quantity::PeakToPeak:
      return writer.Up(Message::hint_peak_to_peak_span);
    case Quantity::Maximum:
      return writer.Up(Message::hint_maximum_span);
    case Quantity::DcLevel:
      return writer.Up(Message::hint_middle_span);
    case Quantity::TimeShift:
      // The finished sentence about the span becomes the argument of another message, which adds
      // to it.
      return Say(Message::hint_and_leading, language, {writer.Across(Message::hint_shift_span)});
    case Quantity::PhaseAngle:
      return writer.In(Message::hint_phase);
    case Quantity::HighTime:
      return writer.Across(Message::hint_high_span);
    case Quantity::DutyRatio:
      return writer.In(Message::hint_duty);
    case Quantity::EllipseHeight:
      return writer.UpTheFigure(Message::hint_ellipse_height_span);
    case Quantity::EllipseChord:
      return writer.UpTheFigure(Message::hint_ellipse_chord_span);
    case Quantity::EllipsePhase:
      return writer.In(Message::hint_ellipse_phase);
    case Quantity::RmsValue:
      return writer.In(Message::hint_rms);
    case Quantity::RiseTime:
      return writer.Across(Message::hint_rise_span);
    case Quantity::TriggerLevel:
      return Say(Message::hint_and_slope, language, {writer.Up(Message::hint_trigger_span)});
  }
  // Reached only by a value without a case above, which gets an empty hint.
  return {};
}

}  // namespace morvane
