// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/answers.h"
#include "exercises/exact_decimal.h"
#include "exercises/exercise.h"

// How far an answer may stray and still be right: what a careful reading allows.
//
// A reading on the graticule is good to one small tick: a fifth of a division across (times), a
// quarter of a division up (voltages). A value worked out from readings (the frequency from the
// period, the phase shift from the time shift and the period, the duty cycle from the time high
// and the period) may lie anywhere in the range that the tolerated readings give; its tolerance
// is the larger distance from the answer to an end of that range, rounded up to
// kToleranceDigits significant digits so that the range holds every one of those values.

namespace morvane {

inline constexpr int kToleranceDigits = 3;

// Small ticks a division on the graticule: across, and up.
inline constexpr int kTicksAcross = 5;
inline constexpr int kTicksUp = 4;

// In the answer's unit without a prefix (s, Hz, V, degrees, per cent); never negative.
ExactDecimal Tolerance(const Exercise& exercise, Quantity quantity);

}  // namespace morvane
