// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/control_panel.h"

#include "model/instrument_state.h"
#include "panel/interface_texts.h"

// Switching the interface between French and English. Neither handler looks at the current
// language: choosing the one shown repeats the whole switch.

namespace morvane {

void ControlPanel::Franais1Click() { SwitchLanguage(kFrenchTexts, true); }

void ControlPanel::English1Click() { SwitchLanguage(kEnglishTexts, false); }

// Refilling the two radio groups leaves them with no selection, so reselecting the channel
// and its waveform runs their handlers: the fields are reloaded and the picture redrawn.
void ControlPanel::SwitchLanguage(const InterfaceTexts& texts, bool french) {
  SetChecked(Control::Franais1, french);
  SetChecked(Control::English1, !french);

  for (const Control control : kCaptionedControls)
    view_.SetText(control, *LanguageCaption(texts, control, NumeroVoie));

  SetItems(Control::RadioGroupNumeroVoie, texts.ChannelItems);
  ChooseItem(Control::RadioGroupNumeroVoie, NumeroVoie - 1);

  SetItems(Control::RadioGroupForme, texts.FormeItems);
  ChooseItem(Control::RadioGroupForme, Forme[NumeroVoie]);
}

}  // namespace morvane
