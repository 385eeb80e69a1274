// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/control_panel.h"

#include <algorithm>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "render/arithmetic.h"

// The plus and minus buttons of the time base, the sensitivity and the position. The ladder
// buttons clamp at the ends of their ladder and still redraw.

namespace morvane {

// The label of the (clamped) rung first, then its value, then the redraw.
void ControlPanel::ShowBasedetempsRung() {
  view_.SetText(Control::EditBasedetemps, LibellesBasedetemps[IndexBasedetemps]);
  Basedetemps = ValeursBasedetemps[IndexBasedetemps];
  RefreshScreen();
}

void ControlPanel::ShowGainRung() {
  view_.SetText(Control::EditGain, LibellesGain[IndexGain[NumeroVoie]]);
  Gain[NumeroVoie] = ValeursGain[IndexGain[NumeroVoie]];
  RefreshScreen();
}

void ControlPanel::ButtonBasedetempsPlusClick() {
  IndexBasedetemps = std::min(IndexBasedetemps + 1, kBasedetempsRungs - 1);
  ShowBasedetempsRung();
}

void ControlPanel::ButtonBasedetempsMoinsClick() {
  IndexBasedetemps = std::max(IndexBasedetemps - 1, 0);
  ShowBasedetempsRung();
}

void ControlPanel::ButtonGainPlusClick() {
  IndexGain[NumeroVoie] = std::min(IndexGain[NumeroVoie] + 1, kGainRungs - 1);
  ShowGainRung();
}

void ControlPanel::ButtonGainMoinsClick() {
  IndexGain[NumeroVoie] = std::max(IndexGain[NumeroVoie] - 1, 0);
  ShowGainRung();
}

// The redraw reads the field back, so the stored position ends as the value of the text
// shown, not the unrounded sum.
void ControlPanel::MovePosition(Extended step) {
  DecalageVertical[NumeroVoie] = Store(DecalageVertical[NumeroVoie] + step);
  WriteNumber(Control::EditDecalageVertical, DecalageVertical[NumeroVoie]);
  RefreshScreen();
}

// Half a division up or down.
void ControlPanel::ButtonPositionPlusClick() { MovePosition(Extended{0.5} * Gain[NumeroVoie]); }

void ControlPanel::ButtonPositionMoinsClick() { MovePosition(-(Extended{0.5} * Gain[NumeroVoie])); }

}  // namespace morvane
