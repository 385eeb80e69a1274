// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/reading_hints.h"

#include "exercises/readings.h"

namespace morvane {

namespace {

// Builds the hint for one quantity of an exercise by joining phrase fragments in the student's
// language. Values read directly off the picture get a counting instruction, across for times or
// up for voltages, followed by the rung to multiply by. Frequency, phase and duty cycle get a
// fixed formula instead, since they are worked out from other readings. The fragments carry their
// own spaces and punctuation, so they must be joined in the order HintWriter uses.
constexpr Wording kCountAcross{"Comptez les divisions horizontales ",
                               "Count the divisions across "};
constexpr Wording kPeriodSpan{"d'un motif complet, par exemple d'un sommet au suivant",
                              "of one whole cycle, for instance from one peak to the next"};
// Added only for a noisy trace. It starts with its own semicolon because it follows a finished
// span.
constexpr Wording kNoisySpan{" ; à travers le bruit, suivez le milieu de la bande",
                             "; through the noise, follow the middle of the band"};
constexpr Wording kShiftSpan{
    "entre deux points semblables des deux courbes, par exemple deux sommets voisins",
    "between two matching points of the two traces, for instance two neighbouring peaks"};
constexpr Wording kHighSpan{"pendant lesquelles le signal reste à l'état haut",
                            "for which the signal stays high"};
// The leading comma lets this follow either the span or the noise clause, and the trailing space
// makes room for the label.
constexpr Wording kTimesTimeBase{", puis multipliez par la base de temps, ",
                                 ", then multiply by the time base, "};
constexpr Wording kLeading{" La voie dont le motif arrive le premier, à gauche, est en avance.",
                           " The channel whose cycle comes first, on the left, leads."};
constexpr Wording kCountUp{"Comptez les divisions verticales ", "Count the divisions up "};
constexpr Wording kPeakToPeakSpan{"entre le bas et le haut de la courbe",
                                  "from the bottom to the top of the trace"};
constexpr Wording kNoisyBand{" (au milieu de la bande de bruit)",
                             " (through the middle of the noise band)"};
// A maximum is counted from the ground marker, whereas a peak-to-peak value needs only the trace's
// own two ends.
constexpr Wording kMaximumSpan{"du repère de masse de la voie 1 jusqu'au haut de la courbe",
                               "from channel 1's ground marker to the top of the trace"};
constexpr Wording kMiddleSpan{
    "du repère de masse de la voie 1 jusqu'au milieu de la courbe (en dessous du repère, la "
    "valeur est négative)",
    "from channel 1's ground marker to the middle of the trace (below the marker, the value is "
    "negative)"};
// Channel 1 is named outright, which matches Up taking both the gain and the noise flag from the
// first trace.
constexpr Wording kTimesGain{", puis multipliez par la sensibilité de la voie 1, ",
                             ", then multiply by channel 1's sensitivity, "};
constexpr Wording kFrequency{
    "La fréquence est l'inverse de la période : f = 1/T, avec T en secondes pour f en hertz.",
    "The frequency is the inverse of the period: f = 1/T, with T in seconds for f in hertz."};
// A shift of 2 divisions in a period of 8 gives 360° × 2/8 = 90°; the unit cancels, so only its
// being the same for both matters.
constexpr Wording kPhase{
    "Une période entière correspond à 360° : \u03C6 = 360° \u00D7 \u0394t/T, avec \u0394t et T "
    "dans la même unité.",
    "A whole period is 360°: \u03C6 = 360° \u00D7 \u0394t/T, with \u0394t and T in the same unit."};
// A high time of 2 divisions in a period of 8 gives 2/8 = 0.25, hence 25 %.
constexpr Wording kDuty{
    "\u03B1 = \u03C4/T, avec \u03C4 et T dans la même unité, multiplié par 100 pour un "
    "pourcentage.",
    "\u03B1 = \u03C4/T, with \u03C4 and T in the same unit, times 100 for a percentage."};

// Keeps a reference to the exercise, not a copy, so a writer must not outlive it; ReadingHint uses
// one only within its own call.
class HintWriter {
public:
  HintWriter(const Exercise& exercise, Language language)
      : exercise_(exercise), language_(language) {}

  // On a 1 ms rung without noise, the period's hint ends "from one peak to the next, then multiply
  // by the time base, 1 ms/div." The exercise needs at least one trace, since front() on an empty
  // vector is undefined.
  std::string Across(Wording span) const {
    std::string hint = In(kCountAcross) + In(span);
    if (exercise_.traces.front().noisy) hint += In(kNoisySpan);
    return hint + In(kTimesTimeBase) + std::string(TimeBaseLabel(exercise_)) + "/div.";
  }

  // Same pattern as Across, but the multiplier is the first trace's own gain rather than the time
  // base shared by the exercise.
  std::string Up(Wording span) const {
    const TraceDrawing& trace = exercise_.traces.front();
    return In(kCountUp) + In(span) + (trace.noisy ? In(kNoisyBand) : std::string()) +
           In(kTimesGain) + std::string(GainLabel(trace)) + "/div.";
  }

  // Makes an owned string because a string_view cannot simply be added to a std::string with +.
  std::string In(Wording wording) const { return std::string(wording.In(language_)); }

private:
  const Exercise& exercise_;
  Language language_;
};

}  // namespace

std::string ReadingHint(const Exercise& exercise, Quantity quantity, Language language) {
  const HintWriter writer(exercise, language);
  // There is no default case, so a compiler that checks enum switches can point out a quantity
  // added without a hint.
  switch (quantity) {
    case Quantity::Period:
      return writer.Across(kPeriodSpan);
    case Quantity::Frequency:
      return writer.In(kFrequency);
    case Quantity::PeakToPeak:
      return writer.Up(kPeakToPeakSpan);
    case Quantity::Maximum:
      return writer.Up(kMaximumSpan);
    case Quantity::DcLevel:
      return writer.Up(kMiddleSpan);
    case Quantity::TimeShift:
      // A time shift also asks which channel is ahead, so its counting instruction is followed by
      // how to tell that.
      return writer.Across(kShiftSpan) + writer.In(kLeading);
    case Quantity::PhaseAngle:
      return writer.In(kPhase);
    case Quantity::HighTime:
      return writer.Across(kHighSpan);
    case Quantity::DutyRatio:
      return writer.In(kDuty);
  }
  // Reached only for a value outside the listed quantities, which gets an empty hint.
  return {};
}

}  // namespace morvane
