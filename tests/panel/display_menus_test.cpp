// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel_fixture.h"

// The Grille and Vecteur menus: the setting stored, the marks moved in their order, a redraw.

namespace morvane {

namespace {

// Drives the display menus through a table: each row names a click, the three settings expected
// after it and the marks it must write. The parameterised test sends the click to a freshly
// started panel and compares the whole log, then the settings. Rows list the settings a click must
// leave alone as well, so a grid item that changed the line size would fail.
struct MenuCase {
  const char* name;
  void (ControlPanel::*click)();
  int grille;
  bool vecteur;
  int epaisseur;
  std::vector<std::string> marks;
};

// PanelTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DisplayMenuTest : public PanelTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(DisplayMenuTest, StoresTheSettingMovesTheMarkAndRedraws) {
  const MenuCase& c = GetParam();
  Start();
  (panel.*c.click)();
  std::vector<std::string> expected = c.marks;
  // The redraw must come last, after the marks. The logs are compared whole, so a missing, extra
  // or misplaced entry fails.
  expected.emplace_back("picture");
  EXPECT_EQ(view.TakeLog(), expected);
  EXPECT_EQ(Grille, c.grille);
  EXPECT_EQ(Vecteur, c.vecteur);
  EXPECT_EQ(EpaisseurVecteur, c.epaisseur);
}

// The six size marks in the order a line size writes them, the one at `marked` on.
std::vector<std::string> LineSizeMarks(std::size_t marked) {
  // The size of the list before each push is the index of the item being written: with `marked` 2,
  // two entries are already there when "N3pixels1" is reached, and it alone gets " on".
  std::vector<std::string> marks;
  for (const char* item :
       {"N1pixel1", "N2pixels1", "N3pixels1", "N1pixel2", "N2pixels2", "N3pixels2"})
    marks.push_back(std::string("mark ") + item + (marks.size() == marked ? " on" : " off"));
  return marks;
}

// The "Again" rows click what is already in force at start-up: the marks are still rewritten and
// the picture redrawn. The row names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , DisplayMenuTest,
    ::testing::Values(
        MenuCase{"Grid1Again",
                 &ControlPanel::On1Click,
                 1,
                 true,
                 1,
                 {"mark On1 on", "mark Off1 off", "mark Off2 off"}},
        MenuCase{"Grid2",
                 &ControlPanel::Off1Click,
                 2,
                 true,
                 1,
                 {"mark On1 off", "mark Off1 on", "mark Off2 off"}},
        MenuCase{"FrameOnly",
                 &ControlPanel::Off2Click,
                 3,
                 true,
                 1,
                 {"mark On1 off", "mark Off1 off", "mark Off2 on"}},
        MenuCase{"Lines1Again", &ControlPanel::N1pixel1Click, 1, true, 1, LineSizeMarks(0)},
        MenuCase{"Lines3", &ControlPanel::N3pixels1Click, 1, true, 3, LineSizeMarks(2)},
        // Under "Off" the dots' submenu is marked first.
        MenuCase{"Dots2",
                 &ControlPanel::N2pixels2Click,
                 1,
                 false,
                 2,
                 {"mark N1pixel2 off", "mark N2pixels2 on", "mark N3pixels2 off",
                  "mark N1pixel1 off", "mark N2pixels1 off", "mark N3pixels1 off"}}),
    [](const auto& row) { return std::string(row.param.name); });

using DisplayMenusTest = PanelTest;

TEST_F(DisplayMenusTest, BothModesShareOneSize) {
  Start();
  panel.N3pixels1Click();
  panel.N1pixel2Click();
  EXPECT_FALSE(Vecteur);
  EXPECT_EQ(EpaisseurVecteur, 1);
  // Counting over both submenus shows that the mark set by the first click, in the lines' submenu,
  // was cleared by the second.
  int marked = 0;
  for (const Control item : {Control::N1pixel1, Control::N2pixels1, Control::N3pixels1,
                             Control::N1pixel2, Control::N2pixels2, Control::N3pixels2})
    marked += panel.IsChecked(item) ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(panel.IsChecked(Control::N1pixel2));
  // The grid marks are not the size items' business.
  EXPECT_TRUE(panel.IsChecked(Control::On1));
}

}  // namespace

}  // namespace morvane
