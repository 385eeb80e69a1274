#include "ui/Unit1.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

#include "model/instrument_state.h"
#include "ui/interface_texts.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

// Switching the interface between French and English. Neither handler looks at the current
// language: choosing the one shown repeats the whole switch.

namespace morvane {

void TForm1::Franais1Click() { SwitchLanguage(kFrenchTexts, true); }

void TForm1::English1Click() { SwitchLanguage(kEnglishTexts, false); }

// Refilling the two radio groups leaves them with no selection, so reselecting the channel
// and its waveform runs their handlers: the fields are reloaded and the picture redrawn.
void TForm1::SwitchLanguage(const InterfaceTexts& texts, bool french) {
  Franais1->setChecked(french);
  English1->setChecked(!french);

  Fichier1->setTitle(ToQString(texts.Fichier1));
  Enregistrersous1->setText(ToQString(texts.Enregistrersous1));
  Jpeg1->setText(ToQString(texts.Jpeg1));
  Quitter1->setText(ToQString(texts.Quitter1));
  Copier1->setText(ToQString(texts.Copier1));
  ligne1->setTitle(ToQString(texts.ligne1));
  Grille1->setTitle(ToQString(texts.Grille1));
  On1->setText(ToQString(texts.On1));
  Off1->setText(ToQString(texts.Off1));
  Language1->setTitle(ToQString(texts.Language1));

  RadioGroupNumeroVoie->setTitle(ToQString(texts.RadioGroupNumeroVoie));
  GroupBoxOscillo->setTitle(ToQString(texts.GroupBoxOscillo));
  GroupBoxBasedetemps->setTitle(ToQString(texts.GroupBoxBasedetemps));
  RadioGroupForme->setTitle(ToQString(texts.RadioGroupForme));
  GroupBoxFrequence->setTitle(ToQString(texts.GroupBoxFrequence));
  GroupBoxVpp->setTitle(ToQString(texts.GroupBoxVpp));
  GroupPhase->setTitle(ToQString(texts.GroupPhase));
  GroupBoxDutyCycle->setTitle(ToQString(texts.GroupBoxDutyCycle));
  GroupBoxBruit->setTitle(ToQString(texts.GroupBoxBruit));

  SetChannelCaptions();

  RadioGroupNumeroVoie->ClearItems();
  for (std::string_view item : texts.ChannelItems) RadioGroupNumeroVoie->AddItem(ToQString(item));
  RadioGroupNumeroVoie->SetItemIndex(NumeroVoie - 1);

  RadioGroupForme->ClearItems();
  for (std::string_view item : texts.FormeItems) RadioGroupForme->AddItem(ToQString(item));
  RadioGroupForme->SetItemIndex(Forme[NumeroVoie]);
}

}  // namespace morvane
