// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/control_panel.h"

#include "model/instrument_state.h"
#include "panel/interface_texts.h"

// Switching the interface between French and English. Neither handler looks at the current
// language: choosing the one shown repeats the whole switch.

namespace morvane {

void ControlPanel::Franais1Click() { SwitchLanguage(Language::fr); }

void ControlPanel::English1Click() { SwitchLanguage(Language::en); }

// Refilling the two radio groups leaves them with no selection, so reselecting the channel
// and its waveform runs their handlers: the fields are reloaded and the picture redrawn.
void ControlPanel::SwitchLanguage(Language language) {
  SetChecked(Control::Franais1, language == Language::fr);
  SetChecked(Control::English1, language == Language::en);
  const InterfaceTexts& texts = CurrentTexts();

  for (const Control control : kCaptionedControls)
    view_.SetText(control, *LanguageCaption(texts, control, NumeroVoie));

  SetItems(Control::RadioGroupNumeroVoie, texts.ChannelItems);
  ChooseItem(Control::RadioGroupNumeroVoie, NumeroVoie - 1);

  SetItems(Control::RadioGroupForme, texts.FormeItems);
  ChooseItem(Control::RadioGroupForme, Forme[NumeroVoie]);
}

}  // namespace morvane
