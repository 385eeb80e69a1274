// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "panel/panel_fixture.h"

// What the window's creation leaves on the controls, and the handler guard.

namespace morvane {

namespace {

using StartUpTest = PanelTest;

// Calls FormCreate directly and then reads what reached the view, so a field the panel never wrote
// would show up as an empty text.
TEST_F(StartUpTest, FillsTheFieldsAndSelectsTheFirstChannel) {
  panel.FormCreate();

  EXPECT_EQ(view.texts[Control::EditFrequence], "200");
  EXPECT_EQ(view.texts[Control::EditVpp], "4");
  EXPECT_EQ(view.texts[Control::EditOffset], "0");
  EXPECT_EQ(view.texts[Control::EditDutyCycle], "50");
  EXPECT_EQ(view.texts[Control::EditNiveauBruit], "0.02");
  EXPECT_EQ(view.texts[Control::EditDecalageVertical], "0");
  EXPECT_EQ(view.texts[Control::EditPhase], "0");
  EXPECT_EQ(view.texts[Control::EditBasedetemps], "1 ms");
  EXPECT_EQ(view.texts[Control::EditGain], "1 V");
  // Built by the channel selection, with the blank before the parenthesis.
  EXPECT_EQ(view.texts[Control::GroupBoxGain], "Amplification (Voie 1 )");
  EXPECT_EQ(view.texts[Control::GroupBoxSignal], "Réglage Signal (Voie 1 )");
  EXPECT_EQ(view.texts[Control::GroupBoxDecalageVertical], "Position (Voie 1 )");
  // Eight fields get a colour and the time base is not one of them. Its absence is tested with
  // contains, because operator[] would add the entry.
  EXPECT_EQ(view.colours.size(), 8u);
  for (const auto& [field, colour] : view.colours) EXPECT_EQ(colour, clRed) << ControlName(field);
  EXPECT_FALSE(view.colours.contains(Control::EditBasedetemps));
  // The panel's own index and the one held by the view are checked separately, as they are two
  // copies of the selection.
  EXPECT_EQ(panel.ItemIndex(Control::RadioGroupNumeroVoie), 0);
  EXPECT_EQ(panel.ItemIndex(Control::RadioGroupForme), FormeSinus);
  EXPECT_EQ(view.selected[Control::RadioGroupForme], FormeSinus);
}

// The view logs a selection before it calls the panel back, so the position of entries shows the
// nesting: whatever a handler does comes after the "select" line that set it off.
TEST_F(StartUpTest, RunsTheNestedSelectionsBeforeTheFinalRedraw) {
  panel.FormCreate();
  const std::vector<std::string> log = view.TakeLog();
  // The waveform's own redraw inside the channel's handler, the channel's, then the last one.
  EXPECT_EQ(std::count(log.begin(), log.end(), "picture"), 3);
  const auto channel = std::find(log.begin(), log.end(), "select RadioGroupNumeroVoie 0");
  const auto forme = std::find(log.begin(), log.end(), "select RadioGroupForme 2");
  ASSERT_NE(channel, log.end());
  EXPECT_LT(channel, forme);
  // All three redraws come after the waveform's selection, so none ran before it. A missing
  // waveform entry fails here too, as the count from the end of the log is 0.
  EXPECT_EQ(std::count(forme, log.end(), "picture"), 3);
}

TEST_F(StartUpTest, MarksTheStartUpSettings) {
  for (int i = 0; i < static_cast<int>(kControlCount); ++i) {
    const auto item = static_cast<Control>(i);
    const bool expected =
        item == Control::N1pixel1 || item == Control::On1 || item == Control::Franais1;
    EXPECT_EQ(panel.IsChecked(item), expected) << ControlName(item);
  }
}

// A view finds each control by its name: a name given twice would route two controls to one.
TEST(ControlNamesTest, EachControlHasANameOfItsOwn) {
  // A set drops repeats, so its size equals the number of controls only when no two names are the
  // same.
  const std::set<std::string_view> names(kControlNames.begin(), kControlNames.end());
  EXPECT_EQ(names.size(), kControlCount);
  EXPECT_FALSE(names.contains(""));
  EXPECT_EQ(ControlName(Control::EditBasedetemps), "EditBasedetemps");
  EXPECT_EQ(ControlName(EntryControl(EntryField::EditPhase)), "EditPhase");
}

// The second Handle runs a real click after the failure: the time base going from 1 ms to 2 ms
// shows that the panel still works. The error must also be the first entry since Start.
TEST_F(StartUpTest, AnEscapedErrorIsShownAndGoesNoFurther) {
  Start();
  panel.Handle([] { throw std::runtime_error("disk on fire"); });
  panel.Handle([this] { panel.ButtonBasedetempsPlusClick(); });
  const std::vector<std::string> log = view.TakeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "error disk on fire");
  EXPECT_EQ(view.texts[Control::EditBasedetemps], "2 ms");
}

// std::bad_alloc is itself a std::exception, so a guard that showed what() for both would pass the
// test above and fail this one.
TEST_F(StartUpTest, RunningOutOfMemoryIsSaidInFrenchAndGoesNoFurther) {
  Start();
  panel.Handle([] { throw std::bad_alloc(); });
  panel.Handle([this] { panel.ButtonBasedetempsPlusClick(); });
  const std::vector<std::string> log = view.TakeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "error Mémoire insuffisante : l'action n'a pas pu aboutir.");
  EXPECT_EQ(view.texts[Control::EditBasedetemps], "2 ms");
}

}  // namespace

}  // namespace morvane
