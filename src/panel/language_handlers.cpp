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

  view_.SetText(Control::Fichier1, texts.Fichier1);
  view_.SetText(Control::Enregistrersous1, texts.Enregistrersous1);
  view_.SetText(Control::Jpeg1, texts.Jpeg1);
  view_.SetText(Control::Quitter1, texts.Quitter1);
  view_.SetText(Control::Copier1, texts.Copier1);
  view_.SetText(Control::ligne1, texts.ligne1);
  view_.SetText(Control::Grille1, texts.Grille1);
  view_.SetText(Control::On1, texts.On1);
  view_.SetText(Control::Off1, texts.Off1);
  view_.SetText(Control::Language1, texts.Language1);

  view_.SetText(Control::RadioGroupNumeroVoie, texts.RadioGroupNumeroVoie);
  view_.SetText(Control::GroupBoxOscillo, texts.GroupBoxOscillo);
  view_.SetText(Control::GroupBoxBasedetemps, texts.GroupBoxBasedetemps);
  view_.SetText(Control::RadioGroupForme, texts.RadioGroupForme);
  view_.SetText(Control::GroupBoxFrequence, texts.GroupBoxFrequence);
  view_.SetText(Control::GroupBoxVpp, texts.GroupBoxVpp);
  view_.SetText(Control::GroupPhase, texts.GroupPhase);
  view_.SetText(Control::GroupBoxDutyCycle, texts.GroupBoxDutyCycle);
  view_.SetText(Control::GroupBoxBruit, texts.GroupBoxBruit);

  SetChannelCaptions();

  SetItems(Control::RadioGroupNumeroVoie, texts.ChannelItems);
  ChooseItem(Control::RadioGroupNumeroVoie, NumeroVoie - 1);

  SetItems(Control::RadioGroupForme, texts.FormeItems);
  ChooseItem(Control::RadioGroupForme, Forme[NumeroVoie]);
}

}  // namespace morvane
