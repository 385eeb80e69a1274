#include "ui/Unit1.h"

#include <QLineEdit>

#include <algorithm>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "render/arithmetic.h"
#include "ui/qt_text.h"

// The plus and minus buttons of the time base, the sensitivity and the position. The ladder
// buttons clamp at the ends of their ladder and still redraw.

namespace morvane {

// The label of the (clamped) rung first, then its value, then the redraw.
void TForm1::ShowBasedetempsRung() {
  EditBasedetemps->setText(ToQString(LibellesBasedetemps[IndexBasedetemps]));
  Basedetemps = ValeursBasedetemps[IndexBasedetemps];
  RefreshScreen();
}

void TForm1::ShowGainRung() {
  EditGain->setText(ToQString(LibellesGain[IndexGain[NumeroVoie]]));
  Gain[NumeroVoie] = ValeursGain[IndexGain[NumeroVoie]];
  RefreshScreen();
}

void TForm1::ButtonBasedetempsPlusClick() {
  IndexBasedetemps = std::min(IndexBasedetemps + 1, kBasedetempsRungs - 1);
  ShowBasedetempsRung();
}

void TForm1::ButtonBasedetempsMoinsClick() {
  IndexBasedetemps = std::max(IndexBasedetemps - 1, 0);
  ShowBasedetempsRung();
}

void TForm1::ButtonGainPlusClick() {
  IndexGain[NumeroVoie] = std::min(IndexGain[NumeroVoie] + 1, kGainRungs - 1);
  ShowGainRung();
}

void TForm1::ButtonGainMoinsClick() {
  IndexGain[NumeroVoie] = std::max(IndexGain[NumeroVoie] - 1, 0);
  ShowGainRung();
}

// The redraw reads the field back, so the stored position ends as the value of the text
// shown, not the unrounded sum.
void TForm1::MovePosition(Extended step) {
  DecalageVertical[NumeroVoie] = Store(DecalageVertical[NumeroVoie] + step);
  WriteNumber(EditDecalageVertical, DecalageVertical[NumeroVoie]);
  RefreshScreen();
}

// Half a division up or down.
void TForm1::ButtonPositionPlusClick() { MovePosition(Extended{0.5} * Gain[NumeroVoie]); }

void TForm1::ButtonPositionMoinsClick() { MovePosition(-(Extended{0.5} * Gain[NumeroVoie])); }

}  // namespace morvane
