// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "panel/panel_fixture.h"

// After a value that cannot be drawn, the panel is told once and is left with values that draw:
// a redraw with no new input never shows a box again.

namespace morvane {

namespace {

using RecoveryTest = PanelTest;

// Counts the entries written by ShowMessage. Those of ShowError start with "error " and are left
// out.
int Messages(const std::vector<std::string>& log) {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& entry) {
    return entry.starts_with("message ");
  }));
}

// Enter in a field whose text has not changed.
int MessagesOfARedrawWithNoNewInput(RecordingView& view, ControlPanel& panel) {
  // Earlier entries are dropped first, so the count covers this redraw alone and not the action
  // before it.
  view.TakeLog();
  panel.EditFrequenceKeyPress(U'\r');
  return Messages(view.TakeLog());
}

// Needs a frequency that one waveform draws and another does not. The assertion of no message
// after Enter proves the first half, so the single message that follows comes from choosing the
// triangle. The frequency then returns to 200 while the chosen waveform stays.
TEST_F(RecoveryTest, AWaveformThatCannotDrawTheValuesGoesBackToTheStartUpValues) {
  Start();
  view.texts[Control::EditFrequence] = "1e-320";
  panel.EditFrequenceKeyPress(U'\r');
  ASSERT_EQ(Messages(view.TakeLog()), 0);
  panel.ChooseItem(Control::RadioGroupForme, FormeTriangle);
  EXPECT_EQ(Messages(view.TakeLog()), 1);
  EXPECT_EQ(view.texts[Control::EditFrequence], "200");
  EXPECT_EQ(Forme[1], FormeTriangle);
  EXPECT_EQ(MessagesOfARedrawWithNoNewInput(view, panel), 0);
}

// As a link that reads but cannot be drawn puts them in force before the start-up.
TEST_F(RecoveryTest, SettingsInForceBeforeTheStartUpThatCannotBeDrawnAreToldOnce) {
  // The lambdas capture nothing: they write to variables that outlive the test body. The last
  // value is the largest finite double.
  const std::function<void()> kSettings[] = {
      [] { Vpp[1] = 1e308; },
      [] { Offset[2] = 1e308; },
      [] { NiveauBruit[1] = 1e308; },
      [] { DecalageVertical[2] = 1.7976931348623157e308; },
  };
  for (const auto& put : kSettings) {
    // The cases share one panel, one view and the same settings, so each round clears what the
    // previous one left before putting its own value in force, and only then runs the start-up.
    ResetInstrumentState();
    ForgetLastDrawnValues();
    put();
    TakeLastValidCopies();
    panel.FormCreate();
    EXPECT_EQ(Messages(view.TakeLog()), 1);
    EXPECT_EQ(MessagesOfARedrawWithNoNewInput(view, panel), 0);
  }
}

// Random actions over hostile values: whatever a cycle reported, the next redraw with no new
// input reports nothing.
TEST_F(RecoveryTest, NoRandomSessionLeavesAStateThatFaultsAgain) {
  // Mixes the largest finite double, the smallest positive one, other tiny and huge values,
  // ordinary numbers and a text that is no number.
  const std::array<const char*, 14> kValues = {"1e308",
                                               "-1e308",
                                               "1.7976931348623157e308",
                                               "1e-320",
                                               "4.9406564584124654E-324",
                                               "1e300",
                                               "1e18",
                                               "0",
                                               "5",
                                               "-7",
                                               "1e12",
                                               "abc",
                                               "103037015.03899457",
                                               "1.2345678901234567e300"};
  const std::array<Control, 7> kFields = {Control::EditFrequence,   Control::EditVpp,
                                          Control::EditOffset,      Control::EditDutyCycle,
                                          Control::EditNiveauBruit, Control::EditDecalageVertical,
                                          Control::EditPhase};
  const std::array<void (ControlPanel::*)(), 6> kButtons = {
      &ControlPanel::ButtonBasedetempsPlusClick, &ControlPanel::ButtonBasedetempsMoinsClick,
      &ControlPanel::ButtonGainPlusClick,        &ControlPanel::ButtonGainMoinsClick,
      &ControlPanel::ButtonPositionPlusClick,    &ControlPanel::ButtonPositionMoinsClick};
  // The fixed seed repeats the session from run to run. The mapping of the distribution is left to
  // the standard library, so a step number may mean another action with a different one.
  std::mt19937 random(20261216);
  // Gives 0 to count - 1. The count must not be 0, as count - 1 would wrap round to the largest
  // size_t.
  const auto pick = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  Start();
  for (int step = 0; step < 150; ++step) {
    switch (pick(4)) {
      case 0:
        // Written straight into the view's map, as typing would, so it adds no log entry. Enter
        // then goes through the frequency handler whichever field was changed.
        view.texts[kFields[pick(kFields.size())]] = kValues[pick(kValues.size())];
        panel.EditFrequenceKeyPress(U'\r');
        break;
      case 1:
        panel.ChooseItem(Control::RadioGroupForme, static_cast<int>(pick(5)));
        break;
      case 2:
        panel.ChooseItem(Control::RadioGroupNumeroVoie, static_cast<int>(pick(4)));
        break;
      default:
        // One to three clicks, each on a button drawn afresh.
        for (int i = 0, n = static_cast<int>(pick(3)) + 1; i < n; ++i)
          (panel.*kButtons[pick(kButtons.size())])();
        break;
    }
    // Messages from the step itself are allowed, since the helper empties the log first. The
    // assertion stops the session at the first step that fails.
    ASSERT_EQ(MessagesOfARedrawWithNoNewInput(view, panel), 0) << "after step " << step;
  }
}

}  // namespace

}  // namespace morvane
