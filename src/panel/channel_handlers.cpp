// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/control_panel.h"

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "panel/interface_texts.h"

// Selecting a channel, choosing its waveform, confirming an entry with Enter.

namespace morvane {

// The fields are overwritten before anything reads them: text typed and not confirmed is lost.
void ControlPanel::RadioGroupNumeroVoieClick() {
  // Item indexes count from 0 and channels from 1, so item 0 is channel 1. This comes first
  // because the steps below read NumeroVoie.
  NumeroVoie = channel_item_index_ + 1;
  LoadEntryFields();
  view_.SetText(Control::EditGain, LibellesGain[IndexGain[NumeroVoie]]);
  SetChannelCaptions();
  SetEntryFieldColours();
  // If the waveform differs from the one selected, this runs RadioGroupFormeClick, which writes
  // the same value back to the new channel and redraws.
  ChooseItem(Control::RadioGroupForme, Forme[NumeroVoie]);
  // Needed when the old and new channels share a waveform: ChooseItem then returns early and
  // nothing has redrawn yet.
  RefreshScreen();
}

void ControlPanel::RadioGroupFormeClick() {
  Forme[NumeroVoie] = forme_item_index_;
  RefreshScreen();
}

void ControlPanel::EnterKeyPress(char32_t key) {
  // Nothing is stored here: the redraw is given this panel as its host and can fetch the typed
  // text through EntryText.
  if (key == kEnterKey) RefreshScreen();
}

void ControlPanel::EditFrequenceKeyPress(char32_t key) { EnterKeyPress(key); }
void ControlPanel::EditVppKeyPress(char32_t key) { EnterKeyPress(key); }
void ControlPanel::EditOffsetKeyPress(char32_t key) { EnterKeyPress(key); }
void ControlPanel::EditDutyCycleKeyPress(char32_t key) { EnterKeyPress(key); }
void ControlPanel::EditNiveauBruitKeyPress(char32_t key) { EnterKeyPress(key); }
void ControlPanel::EditPhaseKeyPress(char32_t key) { EnterKeyPress(key); }
void ControlPanel::EditDecalageVerticalKeyPress(char32_t key) { EnterKeyPress(key); }

// The language is the check mark of Franais1.
Language ControlPanel::CurrentLanguage() const {
  return IsChecked(Control::Franais1) ? Language::fr : Language::en;
}

const InterfaceTexts& ControlPanel::CurrentTexts() const {
  return CurrentLanguage() == Language::fr ? kFrenchTexts : kEnglishTexts;
}

void ControlPanel::SetChannelCaptions() {
  const InterfaceTexts& texts = CurrentTexts();
  // The captions that carry a channel number are the last kChannelCaptionCount entries of
  // kCaptionedControls, so that array's order matters.
  const std::span channel_captions(kCaptionedControls.end() - kChannelCaptionCount,
                                   kCaptionedControls.end());
  // The result is dereferenced without a test, so each control in this span needs a case in
  // LanguageCaption.
  for (const Control control : channel_captions)
    view_.SetText(control, *LanguageCaption(texts, control, NumeroVoie));
}

void ControlPanel::SetEntryFieldColours() {
  const Colour colour = ChannelColour(NumeroVoie);
  for (const Control field :
       {Control::EditDecalageVertical, Control::EditGain, Control::EditFrequence, Control::EditVpp,
        Control::EditOffset, Control::EditDutyCycle, Control::EditPhase, Control::EditNiveauBruit})
    view_.SetFontColour(field, colour);
}

}  // namespace morvane
