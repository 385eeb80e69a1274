// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ladders.h"
#include "panel/panel_fixture.h"

// The plus and minus buttons of the time base, the sensitivity and the position.

namespace morvane {

namespace {

using OscilloscopeControlsTest = PanelTest;

// One click on a ladder button. `time_base` tells whether the time base or channel 2's sensitivity
// is stepped; the indices are the positions before and after, and `label` is the text the click
// must write.
struct LadderCase {
  const char* name;
  void (ControlPanel::*click)();
  bool time_base;
  int start_index;
  int end_index;
  const char* label;
};

class LadderButtonTest : public PanelTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(LadderButtonTest, StepsClampsWritesTheLabelAndRedraws) {
  const LadderCase& c = GetParam();
  Start();
  // Channel 2 is selected so that a sensitivity button acting on a fixed first channel would be
  // caught.
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 1);
  (c.time_base ? IndexBasedetemps : IndexGain[2]) = c.start_index;
  // The log is emptied after the selection, so only the click's own entries are compared.
  view.TakeLog();

  (panel.*c.click)();

  if (c.time_base) {
    EXPECT_EQ(IndexBasedetemps, c.end_index);
    // The test sets only the index, never the value. At the top of the ladder the index stays at
    // 33, yet the value must still be brought in line with it, so a click that changes no index
    // does its full work.
    EXPECT_EQ(Basedetemps, ValeursBasedetemps[c.end_index]);
    EXPECT_EQ(view.TakeLog(), (std::vector<std::string>{
                                  std::string("text EditBasedetemps = ") + c.label, "picture"}));
  } else {
    EXPECT_EQ(IndexGain[2], c.end_index);
    EXPECT_EQ(Gain[2], ValeursGain[c.end_index]);
    EXPECT_EQ(view.TakeLog(),
              (std::vector<std::string>{std::string("text EditGain = ") + c.label, "picture"}));
    // The other channels keep the start-up index 18.
    for (const int other : {1, 3, 4}) EXPECT_EQ(IndexGain[other], 18) << other;
  }
}

// Each ladder is stepped up and down from its start-up index 18 and pushed against both ends, 0
// and 33 for the time base, 0 and 26 for the sensitivity. At an end the label is written and the
// picture redrawn just the same.
INSTANTIATE_TEST_SUITE_P(
    , LadderButtonTest,
    ::testing::Values(
        LadderCase{"TimeBasePlus", &ControlPanel::ButtonBasedetempsPlusClick, true, 18, 19, "2 ms"},
        LadderCase{"TimeBaseMinus", &ControlPanel::ButtonBasedetempsMoinsClick, true, 18, 17,
                   "500 µs"},
        LadderCase{"TimeBasePlusAtTop", &ControlPanel::ButtonBasedetempsPlusClick, true, 33, 33,
                   "100 s"},
        LadderCase{"TimeBaseMinusAtBottom", &ControlPanel::ButtonBasedetempsMoinsClick, true, 0, 0,
                   "1 ns"},
        LadderCase{"GainPlus", &ControlPanel::ButtonGainPlusClick, false, 18, 19, "2 V"},
        LadderCase{"GainMinus", &ControlPanel::ButtonGainMoinsClick, false, 18, 17, "500 mV"},
        LadderCase{"GainPlusAtTop", &ControlPanel::ButtonGainPlusClick, false, 26, 26, "500 V"},
        LadderCase{"GainMinusAtBottom", &ControlPanel::ButtonGainMoinsClick, false, 0, 0, "1 µV"}),
    [](const auto& row) { return std::string(row.param.name); });

// At the start-up 1 V/div half a division is 0.5 V, so two clicks up and three down pass through
// 0.5, 1, 0.5, 0 and -0.5. The separator affects the text only; the stored position is a plain
// number.
TEST_F(OscilloscopeControlsTest, PositionMovesHalfADivisionWithTheLocaleSeparator) {
  view.separator = ',';
  Start();
  std::vector<std::string> shown;
  for (auto click :
       {&ControlPanel::ButtonPositionPlusClick, &ControlPanel::ButtonPositionPlusClick,
        &ControlPanel::ButtonPositionMoinsClick, &ControlPanel::ButtonPositionMoinsClick,
        &ControlPanel::ButtonPositionMoinsClick}) {
    (panel.*click)();
    shown.push_back(view.texts[Control::EditDecalageVertical]);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0,5", "1", "0,5", "0", "-0,5"}));
  EXPECT_EQ(DecalageVertical[1], -0.5);
}

TEST_F(OscilloscopeControlsTest, SmallStepsAreWrittenInScientificNotation) {
  IndexGain[1] = 3;  // 10 µV
  Start();
  panel.ButtonPositionPlusClick();
  // Half of 10 µV is 0.000005 V.
  EXPECT_EQ(view.texts[Control::EditDecalageVertical], "5E-6");
}

// 0.2 + 0.1 lies above 0.3; the redraw reads back the text shown.
TEST_F(OscilloscopeControlsTest, ThePositionStoredIsTheTextShown) {
  IndexGain[1] = 16;  // 200 mV
  Start();
  // Half of 200 mV is 0.1 V, so three clicks should show 0.3.
  for (int i = 0; i < 3; ++i) panel.ButtonPositionPlusClick();
  EXPECT_EQ(view.texts[Control::EditDecalageVertical], "0.3");
  // The comparison is exact: a sum kept in binary, 0.30000000000000004, would fail.
  EXPECT_EQ(DecalageVertical[1], 0.3);
}

TEST_F(OscilloscopeControlsTest, UnconfirmedPositionTextIsReplaced) {
  Start();
  view.texts[Control::EditDecalageVertical] = "7";
  // The step starts from the stored position 0, not from the text, so the result is 0.5 and not
  // 7.5.
  panel.ButtonPositionPlusClick();
  EXPECT_EQ(view.texts[Control::EditDecalageVertical], "0.5");
  EXPECT_EQ(DecalageVertical[1], 0.5);
}

// The other fields are read as they stand by the button's redraw.
TEST_F(OscilloscopeControlsTest, AButtonConfirmsPendingTextInTheOtherFields) {
  Start();
  view.texts[Control::EditDutyCycle] = "101";
  panel.ButtonBasedetempsPlusClick();
  // The new label comes first, then the redraw rejects the 101 and puts back the stored 50. The
  // time base step stands although the other entry was refused.
  EXPECT_EQ(view.TakeLog(),
            (std::vector<std::string>{
                "text EditBasedetemps = 2 ms",
                "message Erreur 03: Le rapport cyclique doit être compris entre 0 et 100 % !",
                "text EditDutyCycle = 50", "picture"}));
}

}  // namespace

}  // namespace morvane
