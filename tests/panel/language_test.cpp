// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "panel/interface_texts.h"
#include "panel/panel_fixture.h"

// The language switch: marks, captions, radio items, and the reselection it runs.

namespace morvane {

namespace {

using LanguageTest = PanelTest;

// Every caption that changes with the language, both ways, the first channel selected.
TEST_F(LanguageTest, CaptionsFollowTheLanguage) {
  // Each row holds the control, its French caption and its English one. Language1 is crossed on
  // purpose of the expected texts: it reads "Language" in French and "Langue" in English. The last
  // three rows end in the channel number, so they hold only while channel 1 is selected.
  const std::tuple<Control, std::string_view, std::string_view> kCaptions[] = {
      {Control::Fichier1, "Fichier", "File"},
      {Control::Enregistrersous1, "Enregistrer l'oscillogramme (bitmap 541x285 pixels)",
       "Save Oscillogram (bitmap 541x285 pixels)"},
      {Control::Jpeg1, "Enregistrer l'oscillogramme (JPEG 541x285 pixels)",
       "Save Oscillogram (JPEG 541x285 pixels)"},
      {Control::Quitter1, "Quitter", "Exit"},
      {Control::Copier1, "Copier l'oscillogramme", "Copy to clipboard"},
      {Control::ligne1, "Vecteur", "Vector"},
      {Control::Grille1, "Grille", "Grid"},
      {Control::On1, "Grille 1", "Grid 1"},
      {Control::Off1, "Grille 2", "Grid 2"},
      {Control::Language1, "Language", "Langue"},
      {Control::RadioGroupNumeroVoie, "Sélection Voie", "Channel Selection"},
      {Control::GroupBoxOscillo, "Réglage Oscilloscope", "Oscilloscope Setup"},
      {Control::GroupBoxBasedetemps, "Base de temps", "Horizontal"},
      {Control::RadioGroupForme, "Forme", "Waveform"},
      {Control::GroupBoxFrequence, "Fréquence (Hz)", "Frequency (Hz)"},
      {Control::GroupBoxVpp, "Amplitude crête à crête (V)", "Amplitude (Vpp)"},
      {Control::GroupPhase, "Phase à l'origine (°)", "Phase (°)"},
      {Control::GroupBoxDutyCycle, "Rapport cyclique (%)", "Duty cycle (%)"},
      {Control::GroupBoxBruit, "Valeur efficace du bruit (V)", "Noise (Vrms)"},
      {Control::GroupBoxGain, "Amplification (Voie 1 )", "Vertical (Channel 1 )"},
      {Control::GroupBoxSignal, "Réglage Signal (Voie 1 )", "Signal Setup (Channel 1 )"},
      {Control::GroupBoxDecalageVertical, "Position (Voie 1 )", "Position (Channel 1 )"},
  };
  Start();
  panel.English1Click();
  std::map<Control, std::string> english;
  for (const auto& [control, french, in_english] : kCaptions)
    english[control] = std::string(in_english);
  // Ties the table to the panel's own list: a control added to kCaptionedControls without a row
  // above fails here.
  for (const Control control : kCaptionedControls) EXPECT_TRUE(english.contains(control));
  for (const auto& [control, french, in_english] : kCaptions) {
    EXPECT_EQ(view.texts[control], in_english) << ControlName(control);
    // The lookup for channel 1 must give the same text as the one the view received. The result is
    // dereferenced, so each control in the table needs a caption in both languages.
    EXPECT_EQ(*LanguageCaption(kEnglishTexts, control, 1), in_english) << ControlName(control);
  }
  // The panel starts in French, so this second switch is what shows that the French captions are
  // written again and not just left over.
  panel.Franais1Click();
  for (const auto& [control, french, in_english] : kCaptions) {
    EXPECT_EQ(view.texts[control], french) << ControlName(control);
    EXPECT_EQ(*LanguageCaption(kFrenchTexts, control, 1), french) << ControlName(control);
  }
}

// The switch refills both radio groups and selects their items again. Starting from channel 3 with
// a square, neither of them the first item, shows that the selection survives the refill and that
// reselecting does not overwrite the stored waveform.
TEST_F(LanguageTest, EnglishWithTheThirdChannelSelected) {
  Forme[3] = FormeRectangle;
  Start();
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 2);
  panel.English1Click();

  EXPECT_FALSE(panel.IsChecked(Control::Franais1));
  EXPECT_TRUE(panel.IsChecked(Control::English1));
  EXPECT_EQ(view.texts[Control::Fichier1], "File");
  EXPECT_EQ(view.texts[Control::Language1], "Langue");
  EXPECT_EQ(view.texts[Control::GroupBoxBasedetemps], "Horizontal");
  EXPECT_EQ(view.texts[Control::GroupBoxGain], "Vertical (Channel 3 )");
  EXPECT_EQ(view.texts[Control::GroupBoxSignal], "Signal Setup (Channel 3 )");
  EXPECT_EQ(view.texts[Control::GroupBoxDecalageVertical], "Position (Channel 3 )");
  EXPECT_EQ(view.items[Control::RadioGroupNumeroVoie],
            (std::vector<std::string>{"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
  EXPECT_EQ(view.items[Control::RadioGroupForme],
            (std::vector<std::string>{"Off", "DC", "Sine", "Square", "Triangle"}));
  // Item 2 is channel 3, as the items count from 0.
  EXPECT_EQ(view.selected[Control::RadioGroupNumeroVoie], 2);
  EXPECT_EQ(view.selected[Control::RadioGroupForme], FormeRectangle);
  EXPECT_EQ(Forme[3], FormeRectangle);
}

// The language must also hold for captions written after the switch: a later channel selection
// builds its three captions in the language in force, in English first and then in French.
TEST_F(LanguageTest, LaterCaptionsFollowTheLanguageBothWays) {
  Start();
  panel.English1Click();
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 3);
  EXPECT_EQ(view.texts[Control::GroupBoxGain], "Vertical (Channel 4 )");
  panel.Franais1Click();
  EXPECT_EQ(view.texts[Control::GroupBoxGain], "Amplification (Voie 4 )");
  EXPECT_EQ(view.texts[Control::Language1], "Language");
  EXPECT_EQ(view.items[Control::RadioGroupForme][1], "Continu");
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 0);
  EXPECT_EQ(view.texts[Control::GroupBoxSignal], "Réglage Signal (Voie 1 )");
}

// The steps of the switch in their order: marks, ten menu captions, nine control captions,
// three channel captions, then each group refilled and reselected, each reselection redrawing.
TEST_F(LanguageTest, TheSwitchRunsItsStepsInOrder) {
  Start();
  panel.English1Click();
  std::vector<std::string> kinds;
  for (const std::string& entry : view.TakeLog()) {
    // Keeps the first word of the entry. "picture" has no blank, so find returns npos and substr
    // takes the whole string.
    const std::string kind = entry.substr(0, entry.find(' '));
    // Runs of one kind shrink to a single entry, so all the captions in a row count as one "text".
    // The emptiness test must come first, since back() on an empty vector is undefined.
    if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
  }
  // The first "items" and "select" belong to the channel group, whose reselection reloads and
  // recolours the fields before its redraw. The second pair is the waveform group, which only
  // redraws.
  EXPECT_EQ(kinds, (std::vector<std::string>{"mark", "text", "items", "select", "text", "colour",
                                             "picture", "items", "select", "picture"}));
}

// Choosing the language already in force is not skipped, unlike choosing the selected channel
// again. The switch runs in full: the fields are reloaded from the stored values, which discards
// the "-5", and each of the two groups redraws once.
TEST_F(LanguageTest, RepeatingTheLanguageReloadsTheFieldsAndRedraws) {
  Start();
  panel.English1Click();
  view.texts[Control::EditFrequence] = "-5";
  view.TakeLog();
  panel.English1Click();
  EXPECT_EQ(view.texts[Control::EditFrequence], "200");
  EXPECT_EQ(view.Redraws(), 2);
  EXPECT_EQ(Frequence[1], 200);
}

TEST_F(LanguageTest, MessagesStayFrench) {
  Start();
  panel.English1Click();
  view.texts[Control::EditFrequence] = "-1";
  // Drops the entries of the switch, so that the message is the first one left.
  view.TakeLog();
  panel.EditFrequenceKeyPress(U'\r');
  EXPECT_EQ(view.TakeLog().front(), "message Erreur 01: La fréquence doit être positive !");
}

}  // namespace

}  // namespace morvane
