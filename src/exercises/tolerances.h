// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/answers.h"
#include "exercises/exact_decimal.h"
#include "exercises/exercise.h"

// How far an answer may stray and still be right: the one rule that the PDF key, the question
// bank and the practice page all apply.
//
// A reading on the graticule is good to a number of small ticks, one unless the teacher asks for
// fewer: a tick is a fifth of a division across (times) and a quarter of a division up
// (voltages). A value worked out from readings (the frequency from the period, the phase shift
// from the time shift and the period, the duty cycle from the time high and the period) may lie
// anywhere in the range that the tolerated readings give; its tolerance is the larger distance
// from the answer to an end of that range, rounded up to kToleranceDigits significant digits so
// that the range holds every one of those values. A value given rounded (the RMS value, the phase
// from an ellipse) also holds its distance from the exact value.

namespace morvane {

inline constexpr int kToleranceDigits = 3;

// Small ticks a division on the graticule: across, and up.
inline constexpr int kTicksAcross = 5;
inline constexpr int kTicksUp = 4;

// The widest tolerance is one tick: no reading then strays beyond a quarter of a division, and
// the exercises drawn keep every worked-out value within kWorstWorkedOutPercent of its answer.
inline constexpr int kWorstWorkedOutPercent = 15;

struct ReadingTolerance {
  ExactDecimal ticks{1, 0};
};

// A tolerance of `ticks` small ticks; throws std::invalid_argument unless 0 < ticks <= 1.
ReadingTolerance ToleranceInTicks(ExactDecimal ticks);

// In the answer's unit without a prefix (s, Hz, V, degrees, per cent); never negative.
ExactDecimal Tolerance(const Exercise& exercise, Quantity quantity,
                       ReadingTolerance tolerance = {});

// The frequency, the phase shifts, the duty cycle and the RMS value: worked out, not read.
bool IsWorkedOut(Quantity quantity);

// Whether every worked-out answer's tolerance at the widest reading tolerance stays within
// kWorstWorkedOutPercent of the answer: a short time shift or time high does not.
bool WorkedOutWithinBound(const Exercise& exercise);

}  // namespace morvane
