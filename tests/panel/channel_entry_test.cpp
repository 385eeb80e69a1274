// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel_fixture.h"

// Selecting a channel, choosing a waveform, Enter in the entry fields.

namespace morvane {

namespace {

using ChannelEntryTest = PanelTest;

// The radio item counts from 0 and the channels from 1, so item 2 selects channel 3. Its values
// are put into the state before Start, while channel 1 is the one selected, so they can reach the
// fields only through the selection.
TEST_F(ChannelEntryTest, SelectingAChannelShowsItsSettingsCaptionsAndColour) {
  Start();
  Frequence[3] = 1500;
  NiveauBruit[3] = 0.25;
  IndexGain[3] = 13;
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 2);

  EXPECT_EQ(NumeroVoie, 3);
  EXPECT_EQ(view.texts[Control::EditFrequence], "1500");
  EXPECT_EQ(view.texts[Control::EditNiveauBruit], "0.25");
  EXPECT_EQ(view.texts[Control::EditGain], "20 mV");
  EXPECT_EQ(view.texts[Control::GroupBoxGain], "Amplification (Voie 3 )");
  EXPECT_EQ(view.texts[Control::GroupBoxSignal], "Réglage Signal (Voie 3 )");
  EXPECT_EQ(view.texts[Control::GroupBoxDecalageVertical], "Position (Voie 3 )");
  // This checks the colour of whichever fields were recoloured; the next test pins which ones and
  // in what order.
  for (const auto& [field, colour] : view.colours) EXPECT_EQ(colour, clGreen) << ControlName(field);
}

TEST_F(ChannelEntryTest, TheEightFieldsAreRecolouredInTheirOrder) {
  Start();
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 3);
  std::vector<std::string> colours;
  for (const std::string& entry : view.TakeLog())
    if (entry.starts_with("colour ")) colours.push_back(entry);
  EXPECT_EQ(colours, (std::vector<std::string>{
                         "colour EditDecalageVertical 800080", "colour EditGain 800080",
                         "colour EditFrequence 800080", "colour EditVpp 800080",
                         "colour EditOffset 800080", "colour EditDutyCycle 800080",
                         "colour EditPhase 800080", "colour EditNiveauBruit 800080"}));
}

// Selecting a channel redraws once. When its waveform differs from the one shown, the waveform
// group moves too and that causes a second redraw. The move must not write channel 2's triangle
// into channel 1, nor channel 1's sine into channel 2.
TEST_F(ChannelEntryTest, AnotherWaveformMovesTheSelectionAndRedrawsOnceMore) {
  Forme[2] = FormeTriangle;
  Start();
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 1);
  EXPECT_EQ(view.selected[Control::RadioGroupForme], FormeTriangle);
  EXPECT_EQ(view.Redraws(), 2);
  EXPECT_EQ(Forme[1], FormeSinus);
  EXPECT_EQ(Forme[2], FormeTriangle);

  // Taking the log also restarts the redraw count, so the 2 expected below belongs to the way back
  // alone.
  view.TakeLog();
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 0);
  EXPECT_EQ(view.Redraws(), 2);
}

TEST_F(ChannelEntryTest, TheSameWaveformRedrawsOnlyOnce) {
  // Channel 2 starts as a square; with a sine like channel 1 the waveform group has nothing to
  // move.
  Forme[2] = FormeSinus;
  Start();
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 1);
  EXPECT_EQ(view.Redraws(), 1);
}

TEST_F(ChannelEntryTest, SelectingTheSelectedChannelDoesNothing) {
  Start();
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 0);
  panel.ChooseItem(Control::RadioGroupForme, FormeSinus);
  EXPECT_TRUE(view.TakeLog().empty());
}

// A redraw reads and checks the fields, so the newly selected channel's values must replace the
// "-5" before the redraw runs. Otherwise the entry would raise a message or end up in a channel.
TEST_F(ChannelEntryTest, UnconfirmedTextIsDiscardedWithoutAMessage) {
  Start();
  view.texts[Control::EditFrequence] = "-5";
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 1);
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 0);
  EXPECT_EQ(Frequence[1], 200);
  EXPECT_EQ(view.texts[Control::EditFrequence], "200");
  for (const std::string& entry : view.TakeLog()) EXPECT_FALSE(entry.starts_with("message"));
}

TEST_F(ChannelEntryTest, OffKeepsTheValuesForTheNextWaveform) {
  Start();
  // Unlike a channel change, a waveform change does not reload the fields: the pending 7 survives
  // and ends up stored in place of the 4 V set at start-up.
  view.texts[Control::EditVpp] = "7";
  panel.ChooseItem(Control::RadioGroupForme, FormeOff);
  EXPECT_EQ(Forme[1], FormeOff);
  panel.ChooseItem(Control::RadioGroupForme, FormeRectangle);
  EXPECT_EQ(Forme[1], FormeRectangle);
  EXPECT_EQ(Vpp[1], 7);
  EXPECT_EQ(view.Redraws(), 2);
}

// Every one of the seven key handlers: Enter redraws, any other character does nothing.
TEST_F(ChannelEntryTest, OnlyEnterRedraws) {
  Start();
  const std::vector<void (ControlPanel::*)(char32_t)> handlers = {
      &ControlPanel::EditFrequenceKeyPress,       &ControlPanel::EditVppKeyPress,
      &ControlPanel::EditOffsetKeyPress,          &ControlPanel::EditDutyCycleKeyPress,
      &ControlPanel::EditNiveauBruitKeyPress,     &ControlPanel::EditPhaseKeyPress,
      &ControlPanel::EditDecalageVerticalKeyPress};
  for (const auto handler : handlers) {
    // Enter is the carriage return, 0x0D. The line feed is not accepted for it, and 0x0D00 catches
    // a comparison that looks at only one byte of the character.
    for (const char32_t key : {U'a', U'\n', U'5', U'é', char32_t{0x0D00}}) (panel.*handler)(key);
    EXPECT_TRUE(view.TakeLog().empty());
    (panel.*handler)(U'\r');
    // The fields hold valid values, so Enter logs the picture alone, with no message and no text
    // rewritten.
    EXPECT_EQ(view.TakeLog(), std::vector<std::string>{"picture"});
  }
}

TEST_F(ChannelEntryTest, EnterRejectsAnInvalidEntryWithItsMessage) {
  Start();
  view.texts[Control::EditFrequence] = "-5";
  // Enter in the phase field still rejects the bad frequency, since the redraw reads the other
  // fields too. The message comes first, then the stored 200 returns to the field, and the picture
  // is drawn all the same.
  panel.EditPhaseKeyPress(U'\r');
  EXPECT_EQ(view.TakeLog(),
            (std::vector<std::string>{"message Erreur 01: La fréquence doit être positive !",
                                      "text EditFrequence = 200", "picture"}));
}

}  // namespace

}  // namespace morvane
