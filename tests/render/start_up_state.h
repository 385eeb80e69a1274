// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/scale_settings.h"
#include "render/refresh.h"

// The instrument as the window's creation leaves it: ladders filled, time base and every
// sensitivity derived, last-valid copies taken, no redraw remembered.

namespace morvane {

inline void PrepareStartUpState() {
  ResetInstrumentState();
  ForgetLastDrawnValues();
  FillLaddersAndDerive();
  TakeLastValidCopies();
}

// Moves channel ch to another rung of the sensitivity ladder, keeping Gain in step.
inline void SetGainIndex(int ch, int index) {
  IndexGain[ch] = index;
  Gain[ch] = ValeursGain[static_cast<std::size_t>(index)];
}

}  // namespace morvane
