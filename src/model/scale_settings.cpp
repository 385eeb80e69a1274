// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/scale_settings.h"

#include "model/instrument_state.h"
#include "model/ladders.h"

namespace morvane {

// Derives the current time base and each channel slot's gain from their indexes, which must be set
// beforehand; each ladder is filled before it is read.
void FillLaddersAndDerive() {
  FillBasedetempsValues();
  FillBasedetempsLabels();
  Basedetemps = ValeursBasedetemps[static_cast<std::size_t>(IndexBasedetemps)];
  FillGainValues();
  FillGainLabels();
  for (int ch = 0; ch < kChannelSlots; ++ch) {
    Gain[ch] = ValeursGain[static_cast<std::size_t>(IndexGain[ch])];
  }
}

}  // namespace morvane
