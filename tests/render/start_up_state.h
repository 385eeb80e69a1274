// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/clock_seconds.h"
#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/scale_settings.h"
#include "render/refresh.h"

// The instrument as the window's creation leaves it: ladders filled, time base and every
// sensitivity derived, last-valid copies taken, no redraw remembered; and the tests' clock.

namespace morvane {

inline void PrepareStartUpState() {
  ResetInstrumentState();
  ForgetLastDrawnValues();
  FillLaddersAndDerive();
  TakeLastValidCopies();
}

// The clock's time that seeds the noise in tests that draw it: the same noise at every redraw.
inline constexpr ClockSeconds kFixedClockTime = 1700000000;
inline ClockSeconds FixedClock() { return kFixedClockTime; }

// Moves the time base to another rung, keeping Basedetemps in step.
inline void SetTimeBaseIndex(int index) {
  IndexBasedetemps = index;
  Basedetemps = ValeursBasedetemps[static_cast<std::size_t>(index)];
}

// Moves channel ch to another rung of the sensitivity ladder, keeping Gain in step.
inline void SetGainIndex(int ch, int index) {
  IndexGain[ch] = index;
  Gain[ch] = ValeursGain[static_cast<std::size_t>(index)];
}

}  // namespace morvane
