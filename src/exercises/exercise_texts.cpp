// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_texts.h"

#include <stdexcept>

#include "exercises/answers.h"
#include "exercises/readings.h"

namespace morvane {

namespace {

constexpr std::string_view kTimes = " \u00D7 ";
constexpr Wording kTimeShiftQuestion{"Mesurer le décalage temporel \u0394t entre les deux signaux.",
                                     "Measure the time shift \u0394t between the two signals."};
constexpr Wording kLeadingQuestion{"Quelle voie est en avance sur l'autre ?",
                                   "Which channel leads the other?"};
constexpr std::string_view kDegree = "\u00B0";

class KeyWriter {
public:
  KeyWriter(const Exercise& exercise, Language language, LeadSaid lead)
      : exercise_(exercise), language_(language), lead_(lead), answers_(Answers(exercise)) {}

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const Answer& answer : answers_) {
      std::string line = std::string(QuantitySymbol(answer.quantity, language_)) + " = " +
                         Working(answer) + " = " + ValueText(answer.quantity, answer.value);
      if (answer.quantity == Quantity::TimeShift && lead_ == LeadSaid::Yes) {
        line += std::string(kSemicolon.In(language_)) +
                std::string(
                    (LeadingChannel(answer) == 2 ? kChannel2Leads : kChannel2Lags).In(language_));
      }
      lines.push_back(line);
    }
    return lines;
  }

private:
  std::string ValueText(Quantity quantity, ExactDecimal value) const {
    return AnswerValueText({quantity, value}, language_);
  }

  std::string ValueOf(Quantity quantity) const {
    for (const Answer& answer : answers_) {
      if (answer.quantity == quantity) return ValueText(quantity, answer.value);
    }
    throw std::logic_error("an answer worked out from one not asked");
  }

  std::string Reading(HalfDivisions length, std::string_view rung) const {
    return Divisions(length).Printed(DecimalSeparator(language_)) + " div" + std::string(kTimes) +
           std::string(rung) + "/div";
  }

  std::string TimeReading(HalfDivisions length) const {
    return Reading(length, TimeBaseLabel(exercise_));
  }

  std::string VoltageReading(HalfDivisions length) const {
    return Reading(length, GainLabel(exercise_.traces.front()));
  }

  std::string Working(const Answer& answer) const {
    const TraceDrawing& trace = exercise_.traces.front();
    switch (answer.quantity) {
      case Quantity::Period:
        return TimeReading(exercise_.period);
      case Quantity::Frequency:
        return "1/T = 1/(" + ValueOf(Quantity::Period) + ")";
      case Quantity::PeakToPeak:
        return VoltageReading(trace.peak_to_peak);
      case Quantity::Maximum:
        return VoltageReading(trace.middle + trace.peak_to_peak / 2);
      case Quantity::DcLevel:
        return VoltageReading(trace.middle);
      case Quantity::TimeShift: {
        const HalfDivisions lead = exercise_.traces.back().lead;
        return TimeReading(lead < 0 ? -lead : lead);
      }
      case Quantity::PhaseAngle: {
        const std::string turn = "360" + std::string(kDegree) + std::string(kTimes);
        return turn + "\u0394t/T = " + turn + ValueOf(Quantity::TimeShift) + "/" +
               ValueOf(Quantity::Period);
      }
      case Quantity::HighTime:
        return TimeReading(trace.high);
      case Quantity::DutyRatio:
        return "\u03C4/T = " + ValueOf(Quantity::HighTime) + "/" + ValueOf(Quantity::Period);
    }
    return {};
  }

  const Exercise& exercise_;
  Language language_;
  LeadSaid lead_;
  std::vector<Answer> answers_;
};

}  // namespace

std::string_view QuantitySymbol(Quantity quantity, Language language) {
  switch (quantity) {
    case Quantity::Period:
      return "T";
    case Quantity::Frequency:
      return "f";
    case Quantity::PeakToPeak:
      return Wording{"Ucc", "Vpp"}.In(language);
    case Quantity::Maximum:
      return Wording{"Umax", "Vmax"}.In(language);
    case Quantity::DcLevel:
      return Wording{"U0", "V0"}.In(language);
    case Quantity::TimeShift:
      return "\u0394t";
    case Quantity::PhaseAngle:
      return "\u03C6";
    case Quantity::HighTime:
      return "\u03C4";
    case Quantity::DutyRatio:
      return "\u03B1";
  }
  return {};
}

std::string_view QuantityUnit(Quantity quantity) {
  switch (quantity) {
    case Quantity::Period:
    case Quantity::TimeShift:
    case Quantity::HighTime:
      return "s";
    case Quantity::Frequency:
      return "Hz";
    case Quantity::PeakToPeak:
    case Quantity::Maximum:
    case Quantity::DcLevel:
      return "V";
    case Quantity::PhaseAngle:
      return kDegree;
    case Quantity::DutyRatio:
      return "%";
  }
  return {};
}

std::string AnswerValueText(const Answer& answer, Language language) {
  return ShownValue(answer).WithUnit(QuantityUnit(answer.quantity), DecimalSeparator(language));
}

std::string KindTitle(ExerciseKind kind, Language language) {
  switch (kind) {
    case ExerciseKind::Period:
      return std::string(Wording{"Période et fréquence", "Period and frequency"}.In(language));
    case ExerciseKind::Amplitude:
      return std::string(
          Wording{"Tension crête à crête et valeur maximale", "Peak-to-peak and maximum voltage"}
              .In(language));
    case ExerciseKind::DcComponent:
      return std::string(Wording{"Composante continue", "DC component"}.In(language));
    case ExerciseKind::PhaseShift:
      return std::string(Wording{"Déphasage", "Phase shift"}.In(language));
    case ExerciseKind::DutyRatio:
      return std::string(Wording{"Rapport cyclique", "Duty cycle"}.In(language));
    case ExerciseKind::Noise:
      return std::string(
          Wording{"Lectures sur un signal bruité", "Readings on a noisy signal"}.In(language));
  }
  return {};
}

std::vector<std::string> ReadingQuestions(ExerciseKind kind, Language language) {
  const auto in = [language](std::initializer_list<Wording> wordings) {
    std::vector<std::string> questions;
    for (const Wording& wording : wordings) questions.emplace_back(wording.In(language));
    return questions;
  };
  switch (kind) {
    case ExerciseKind::Period:
      return in({{"Mesurer la période T du signal de la voie 1.",
                  "Measure the period T of the signal on channel 1."},
                 {"En déduire sa fréquence f.", "Work out its frequency f."}});
    case ExerciseKind::Amplitude:
      return in({{"Mesurer la tension crête à crête Ucc du signal de la voie 1.",
                  "Measure the peak-to-peak voltage Vpp of the signal on channel 1."},
                 {"Mesurer sa valeur maximale Umax.", "Measure its maximum value Vmax."}});
    case ExerciseKind::DcComponent:
      return in({{"Mesurer la tension crête à crête Ucc du signal de la voie 1.",
                  "Measure the peak-to-peak voltage Vpp of the signal on channel 1."},
                 {"Déterminer sa composante continue U0 (la tension au milieu de la courbe, "
                  "lue depuis le repère de masse de la voie).",
                  "Find its DC component V0 (the voltage at the middle of the trace, read from "
                  "the channel's ground marker)."}});
    case ExerciseKind::PhaseShift:
      return in(
          {{"Mesurer la période T des deux signaux.", "Measure the period T of the two signals."},
           kTimeShiftQuestion,
           {"En déduire le déphasage \u03C6 en degrés.",
            "Work out the phase shift \u03C6 in degrees."}});
    case ExerciseKind::DutyRatio:
      return in({{"Mesurer la période T du signal de la voie 1.",
                  "Measure the period T of the signal on channel 1."},
                 {"Mesurer la durée \u03C4 de l'état haut.",
                  "Measure the time \u03C4 the signal stays high."},
                 {"En déduire le rapport cyclique \u03B1 = \u03C4/T, en pourcentage.",
                  "Work out the duty cycle \u03B1 = \u03C4/T, as a percentage."}});
    case ExerciseKind::Noise:
      return in({{"Malgré le bruit, mesurer la période T du signal de la voie 1.",
                  "Despite the noise, measure the period T of the signal on channel 1."},
                 {"En déduire sa fréquence f.", "Work out its frequency f."},
                 {"Mesurer sa tension crête à crête Ucc, au milieu de la bande de bruit.",
                  "Measure its peak-to-peak voltage Vpp, through the middle of the noise band."}});
  }
  return {};
}

std::string LeadingChannelQuestion(Language language) {
  return std::string(kLeadingQuestion.In(language));
}

std::vector<std::string> Questions(ExerciseKind kind, Language language) {
  std::vector<std::string> questions = ReadingQuestions(kind, language);
  if (kind == ExerciseKind::PhaseShift) questions[1] += " " + LeadingChannelQuestion(language);
  return questions;
}

std::vector<std::string> KeyLines(const Exercise& exercise, Language language, LeadSaid lead) {
  return KeyWriter(exercise, language, lead).Lines();
}

}  // namespace morvane
