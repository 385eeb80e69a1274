// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_texts.h"

#include <stdexcept>

#include "exercises/answer_choice.h"
#include "exercises/answers.h"
#include "exercises/readings.h"

namespace morvane {

namespace {

// Turns an exercise into words: the questions a student is asked, and the key's lines that show
// how each answer is worked out. KeyLines hands the exercise to a KeyWriter, which takes the list
// from Answers once and writes a line for each as symbol, working and value. Readings are worked
// from half divisions and a ladder's rung, while derived quantities quote the text of other
// answers in the same list. Symbols, units and value texts come from the public functions below,
// so the key and other callers share one wording.
constexpr std::string_view kTimes = " \u00D7 ";
constexpr std::string_view kDegree = "\u00B0";

// Holds the exercise by reference, so the exercise must outlive the writer; KeyLines uses it only
// as a temporary.
class KeyWriter {
public:
  KeyWriter(const Exercise& exercise, Language language, ChoiceSaid choice)
      : exercise_(exercise), language_(language), choice_(choice), answers_(Answers(exercise)) {}

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const Answer& answer : answers_) {
      std::string line = std::string(QuantitySymbol(answer.quantity, language_)) + " = " +
                         Working(answer) + " = " + ValueText(answer.quantity, answer.value);
      const ChoiceKind choice = ChoiceAsked(answer.quantity);
      // The choice's right option is joined to the line through a message that takes the finished
      // line as its first argument, so each language can place the two as it needs.
      if (choice != ChoiceKind::None && choice_ == ChoiceSaid::Yes) {
        line = Say(Message::sheet_answer_and_lead, language_,
                   {line, OptionSaid(choice, RightOption(exercise_, answer), language_)});
      }
      lines.push_back(line);
    }
    return lines;
  }

private:
  std::string ValueText(Quantity quantity, ExactDecimal value) const {
    return AnswerValueText({quantity, value}, language_);
  }

  // Quotes an answer with the same text as its own line, so a working never disagrees with the
  // result above it. The quantity must be among the exercise's answers: Frequency, for one, needs
  // Period there.
  std::string ValueOf(Quantity quantity) const {
    for (const Answer& answer : answers_) {
      if (answer.quantity == quantity) return ValueText(quantity, answer.value);
    }
    throw std::logic_error("an answer worked out from one not asked");
  }

  std::string Reading(HalfDivisions length, std::string_view rung) const {
    // A length of 5 on a rung of 1 ms reads "2.5 div × 1 ms/div" in English; the count takes the
    // language's separator.
    return Divisions(length).Printed(DecimalSeparator(language_)) + " div" + std::string(kTimes) +
           std::string(rung) + "/div";
  }

  std::string TimeReading(HalfDivisions length) const {
    return Reading(length, TimeBaseLabel(exercise_));
  }

  std::string VoltageReading(HalfDivisions length) const {
    // The rung is that of the trace TraceReadUp gives, so the length passed in must have been
    // measured on that same trace.
    return Reading(length, GainLabel(TraceReadUp(exercise_)));
  }

  // Gives the middle part of a key line: a count of divisions times a rung for what is read off
  // the screen, a formula with quoted values for what is calculated.
  std::string Working(const Answer& answer) const {
    const TraceDrawing& trace = exercise_.traces.front();
    switch (answer.quantity) {
      case Quantity::Period:
        return TimeReading(exercise_.period);
      case Quantity::Frequency:
        // The brackets keep the unit with its number in the denominator: "1/(4 ms)".
        return "1/T = 1/(" + ValueOf(Quantity::Period) + ")";
      case Quantity::PeakToPeak:
        return VoltageReading(trace.peak_to_peak);
      case Quantity::Maximum:
        // The top lies half the height above the middle: middle 1 and peak to peak 6 give 1 + 3 =
        // 4 half divisions, or 2 div. The halving is in whole numbers, so it is exact for an even
        // peak to peak.
        return VoltageReading(trace.middle + trace.peak_to_peak / 2);
      case Quantity::DcLevel:
        // A middle below the ground marker is negative, and Printed gives the count its minus
        // sign.
        return VoltageReading(trace.middle);
      case Quantity::TimeShift: {
        // The lead is held by the last trace, as it is counted against channel 1. Its sign is
        // dropped because the shift is a length; which channel leads is asked as a choice.
        const HalfDivisions lead = exercise_.traces.back().lead;
        return TimeReading(lead < 0 ? -lead : lead);
      }
      case Quantity::PhaseAngle: {
        // Written twice, first with the symbols and then with the values, so this case needs both
        // TimeShift and Period among the answers.
        const std::string turn = "360" + std::string(kDegree) + std::string(kTimes);
        return turn + "\u0394t/T = " + turn + ValueOf(Quantity::TimeShift) + "/" +
               ValueOf(Quantity::Period);
      }
      case Quantity::HighTime:
        // The time must be given explicitly in the drawing: a high of 0 stands for half the period
        // there, and would be written here as 0 div.
        return TimeReading(trace.high);
      case Quantity::DutyRatio:
        return "\u03C4/T = " + ValueOf(Quantity::HighTime) + "/" + ValueOf(Quantity::Period);
      case Quantity::EllipseHeight:
        return VoltageReading(TraceReadUp(exercise_).peak_to_peak);
      case Quantity::EllipseChord:
        // Read on the same rung as the height, so the rung cancels in b/a and the angle depends on
        // the two lengths alone.
        return VoltageReading(exercise_.chord);
      case Quantity::EllipsePhase:
        return "arcsin(b/a) = arcsin(" + ValueOf(Quantity::EllipseChord) + "/" +
               ValueOf(Quantity::EllipseHeight) + ")";
      case Quantity::RmsValue: {
        const std::string maximum(QuantitySymbol(Quantity::Maximum, language_));
        // The maximum's symbol follows the language, so it is looked up rather than written into
        // the formula.
        return maximum + "/\u221A2 = " + ValueOf(Quantity::Maximum) + "/\u221A2";
      }
      case Quantity::RiseTime:
        // The drawing holds the ramp's whole rise, so it is converted before being counted in
        // divisions.
        return TimeReading(TenToNinety(trace.high));
      case Quantity::TriggerLevel:
        return VoltageReading(exercise_.start_level);
    }
    return {};
  }

  const Exercise& exercise_;
  Language language_;
  ChoiceSaid choice_;
  std::vector<Answer> answers_;
};

}  // namespace

// The two phase angles share one symbol, so a symbol alone does not identify a quantity. Symbols
// that are words or abbreviations of a language come from the texts; the others are the same in
// both.
std::string_view QuantitySymbol(Quantity quantity, Language language) {
  switch (quantity) {
    case Quantity::Period:
      return "T";
    case Quantity::Frequency:
      return "f";
    case Quantity::PeakToPeak:
      return Text(Message::symbol_peak_to_peak, language);
    case Quantity::Maximum:
      return Text(Message::symbol_maximum, language);
    case Quantity::DcLevel:
      return Text(Message::symbol_dc_level, language);
    case Quantity::TimeShift:
      return "\u0394t";
    case Quantity::PhaseAngle:
      return "\u03C6";
    case Quantity::HighTime:
      return "\u03C4";
    case Quantity::DutyRatio:
      return "\u03B1";
    case Quantity::EllipseHeight:
      return "a";
    case Quantity::EllipseChord:
      return "b";
    case Quantity::EllipsePhase:
      return "\u03C6";
    case Quantity::RmsValue:
      return Text(Message::symbol_rms, language);
    case Quantity::RiseTime:
      return Text(Message::symbol_rise_time, language);
    case Quantity::TriggerLevel:
      return Text(Message::symbol_trigger_level, language);
  }
  return {};
}

// Units are given without a prefix, since WithUnit chooses one from the value. "%" and the degree
// sign must stay spelled as ExactDecimal compares them, or they would be given prefixes.
std::string_view QuantityUnit(Quantity quantity) {
  switch (quantity) {
    case Quantity::Period:
    case Quantity::TimeShift:
    case Quantity::HighTime:
    case Quantity::RiseTime:
      return "s";
    case Quantity::Frequency:
      return "Hz";
    case Quantity::PeakToPeak:
    case Quantity::Maximum:
    case Quantity::DcLevel:
    case Quantity::EllipseHeight:
    case Quantity::EllipseChord:
    case Quantity::RmsValue:
    case Quantity::TriggerLevel:
      return "V";
    case Quantity::PhaseAngle:
    case Quantity::EllipsePhase:
      return kDegree;
    case Quantity::DutyRatio:
      return "%";
  }
  return {};
}

// The value passes through ShownValue before it is written, and the key's results and quoted
// values both come through here, so they agree.
std::string AnswerValueText(const Answer& answer, Language language) {
  return ShownValue(answer).WithUnit(QuantityUnit(answer.quantity), DecimalSeparator(language));
}

Message KindTitleMessage(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::Period:
      return Message::kind_period;
    case ExerciseKind::Amplitude:
      return Message::kind_amplitude;
    case ExerciseKind::DcComponent:
      return Message::kind_dc_component;
    case ExerciseKind::PhaseShift:
      return Message::kind_phase_shift;
    case ExerciseKind::DutyRatio:
      return Message::kind_duty_ratio;
    case ExerciseKind::Noise:
      return Message::kind_noise;
    case ExerciseKind::EllipsePhase:
      return Message::kind_ellipse_phase;
    case ExerciseKind::RmsValue:
      return Message::kind_rms_value;
    case ExerciseKind::RiseTime:
      return Message::kind_rise_time;
    case ExerciseKind::Trigger:
      return Message::kind_trigger;
  }
  // Reached only by a value outside the enumeration: a title has no sensible empty form, so this
  // throws.
  throw std::logic_error("unknown exercise kind");
}

std::string KindTitle(ExerciseKind kind, Language language) {
  return std::string(Text(KindTitleMessage(kind), language));
}

// The order within each list matters: Questions adds the choices by position, to the second
// question of PhaseShift and the first of Trigger.
std::vector<std::string> ReadingQuestions(ExerciseKind kind, Language language) {
  const auto in = [language](std::initializer_list<Message> messages) {
    std::vector<std::string> questions;
    for (const Message message : messages) questions.emplace_back(Text(message, language));
    return questions;
  };
  switch (kind) {
    case ExerciseKind::Period:
      return in({Message::question_period, Message::question_frequency});
    case ExerciseKind::Amplitude:
      return in({Message::question_peak_to_peak, Message::question_maximum});
    case ExerciseKind::DcComponent:
      return in({Message::question_peak_to_peak, Message::question_dc_component});
    case ExerciseKind::PhaseShift:
      return in({Message::question_two_periods, Message::question_time_shift,
                 Message::question_phase_shift});
    case ExerciseKind::DutyRatio:
      return in(
          {Message::question_period, Message::question_high_time, Message::question_duty_ratio});
    case ExerciseKind::Noise:
      return in({Message::question_noisy_period, Message::question_frequency,
                 Message::question_noisy_peak_to_peak});
    case ExerciseKind::EllipsePhase:
      return in({Message::question_ellipse_height, Message::question_ellipse_chord,
                 Message::question_ellipse_phase});
    case ExerciseKind::RmsValue:
      return in({Message::question_sine_maximum, Message::question_rms_value});
    case ExerciseKind::RiseTime:
      return in({Message::question_peak_to_peak, Message::question_rise_time});
    case ExerciseKind::Trigger:
      return in({Message::question_trigger_level});
  }
  return {};
}

// This WordsOf takes a ChoiceKind and is not the table lookup that exercise_kinds.cpp keeps to
// itself.
std::string ChoiceQuestion(ChoiceKind choice, Language language) {
  return std::string(Text(WordsOf(choice).question, language));
}

std::vector<std::string> Questions(ExerciseKind kind, Language language) {
  std::vector<std::string> questions = ReadingQuestions(kind, language);
  // Index 1 is the time shift's question, so the student says which channel leads where the shift
  // is read.
  if (kind == ExerciseKind::PhaseShift)
    questions[1] += " " + ChoiceQuestion(ChoiceKind::LeadingChannel, language);
  // The trigger has a single question, the level's, and the slope is asked in the same paragraph,
  // so the number of questions stays that of ReadingQuestions.
  if (kind == ExerciseKind::Trigger)
    questions[0] += " " + ChoiceQuestion(ChoiceKind::Slope, language);
  return questions;
}

std::vector<std::string> KeyLines(const Exercise& exercise, Language language, ChoiceSaid choice) {
  // The temporary lives until Lines has returned its own strings, so nothing in the result refers
  // back to the exercise.
  return KeyWriter(exercise, language, choice).Lines();
}

}  // namespace morvane
