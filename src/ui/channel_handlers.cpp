/*
 * Handles the choice of a channel or waveform and the Enter key in the entry fields. NumeroVoie,
 * the selected channel, is the state they share: it indexes the per-channel arrays and decides the
 * captions and text colour. Each handler that changes something ends with RefreshScreen, so the
 * picture is redrawn after the state is updated.
 */
#include "ui/Unit1.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "render/colours.h"
#include "ui/control_look.h"
#include "ui/interface_texts.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

// Selecting a channel, choosing its waveform, confirming an entry with Enter.

namespace morvane {

namespace {

constexpr QChar kCarriageReturn(13);

// The prefix supplies all that comes before the number: for channel 2 this appends "2 )".
QString ChannelCaption(std::string_view prefix) {
  return ToQString(prefix) + QString::number(NumeroVoie) + QStringLiteral(" )");
}

}  // namespace

// The fields are overwritten before anything reads them: text typed and not confirmed is lost.
void TForm1::RadioGroupNumeroVoieClick() {
  // Items count from 0 and channels from 1, so the first item selects channel 1. This must come
  // first, because the steps below read NumeroVoie.
  NumeroVoie = RadioGroupNumeroVoie->ItemIndex() + 1;
  LoadEntryFields();
  EditGain->setText(ToQString(LibellesGain[IndexGain[NumeroVoie]]));
  SetChannelCaptions();
  SetEntryFieldColours();
  // Marks the waveform stored for the new channel; otherwise the group would still show the
  // previous channel's.
  RadioGroupForme->SetItemIndex(Forme[NumeroVoie]);
  RefreshScreen();
}

void TForm1::RadioGroupFormeClick() {
  // Stored as the item's index, counted from 0, with no shift as there is for the channel.
  Forme[NumeroVoie] = RadioGroupForme->ItemIndex();
  RefreshScreen();
}

// Any other key returns at once, so a half-typed value causes no redraw. The six handlers below
// keep the same rule.
void TForm1::EditFrequenceKeyPress(QChar key) {
  if (key == kCarriageReturn) RefreshScreen();
}

void TForm1::EditVppKeyPress(QChar key) {
  if (key == kCarriageReturn) RefreshScreen();
}

void TForm1::EditOffsetKeyPress(QChar key) {
  if (key == kCarriageReturn) RefreshScreen();
}

void TForm1::EditDutyCycleKeyPress(QChar key) {
  if (key == kCarriageReturn) RefreshScreen();
}

void TForm1::EditNiveauBruitKeyPress(QChar key) {
  if (key == kCarriageReturn) RefreshScreen();
}

void TForm1::EditPhaseKeyPress(QChar key) {
  if (key == kCarriageReturn) RefreshScreen();
}

void TForm1::EditDecalageVerticalKeyPress(QChar key) {
  if (key == kCarriageReturn) RefreshScreen();
}

// The language is the check mark of Franais1.
const InterfaceTexts& TForm1::CurrentTexts() const {
  return Franais1->isChecked() ? kFrenchTexts : kEnglishTexts;
}

// The captions depend on both the language and the channel, so they go stale when either changes.
void TForm1::SetChannelCaptions() {
  const InterfaceTexts& texts = CurrentTexts();
  GroupBoxGain->setTitle(ChannelCaption(texts.GroupBoxGainPrefix));
  GroupBoxSignal->setTitle(ChannelCaption(texts.GroupBoxSignalPrefix));
  GroupBoxDecalageVertical->setTitle(ChannelCaption(texts.GroupBoxDecalageVerticalPrefix));
}

// Takes the colour from NumeroVoie, so it must run after the channel has been switched.
void TForm1::SetEntryFieldColours() {
  const Colour colour = ChannelColour(NumeroVoie);
  for (QLineEdit* field : {EditDecalageVertical, EditGain, EditFrequence, EditVpp, EditOffset,
                           EditDutyCycle, EditPhase, EditNiveauBruit})
    SetFontColour(field, colour);
}

}  // namespace morvane
