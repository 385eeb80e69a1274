// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "panel/control_panel.h"
#include "panel/decimal_separator.h"
#include "panel/file_filter.h"
#include "panel/interface_texts.h"
#include "panel/window_layout.h"
#include "panel/window_menus.h"

// The tables every view builds the window from, and the rules the views share.

namespace morvane {

namespace {

// Checks the tables that describe the window's controls and menus against each other and against
// the panel's control names and texts, then the small rules for radio item places, the decimal
// separator and filter captions. The tables are read as plain data and no window is built.
// TableCaption searches the controls first and the menus second; a name found in neither is
// recorded as a failure and gives an empty caption, so the calling test carries on.
std::string_view TableCaption(std::string_view name) {
  for (const WindowControl& control : kWindowControls) {
    if (control.name == name) return control.caption;
  }
  for (const WindowMenuEntry& entry : kWindowMenus) {
    if (entry.name == name) return entry.caption;
  }
  ADD_FAILURE() << "no control or menu named " << name;
  return {};
}

TEST(WindowTablesTest, EveryNameOnceEachParentBeforeItsChildren) {
  // One set runs through both tables, so a menu entry may not reuse a control's name. A parent
  // counts only if its row came earlier, which lets a view create the rows in order.
  std::set<std::string_view> seen;
  for (const WindowControl& control : kWindowControls) {
    EXPECT_FALSE(control.name.empty());
    EXPECT_TRUE(control.parent.empty() || seen.contains(control.parent)) << control.name;
    EXPECT_TRUE(seen.insert(control.name).second) << control.name;
  }
  for (const WindowMenuEntry& entry : kWindowMenus) {
    EXPECT_TRUE(entry.parent.empty() || seen.contains(entry.parent)) << entry.name;
    EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
    if (entry.kind == MenuKind::MarkedItem) {
      EXPECT_TRUE(FindControl(entry.name)) << entry.name;
    }
  }
  // The reverse direction: each control the panel can address has a row in one of the tables.
  for (const std::string_view name : kControlNames) EXPECT_TRUE(seen.contains(name)) << name;
}

TEST(WindowTablesTest, CaptionsTheSameInBothLanguages) {
  const std::pair<std::string_view, std::string_view> kFixed[] = {
      {"Edition1", "Edition"},   {"ligne2", "On"},
      {"point1", "Off"},         {"N1pixel1", "1 pixel"},
      {"N2pixels2", "2 pixels"}, {"N3pixels1", "3 pixels"},
      {"Off2", "Off"},           {"Franais1", "Français"},
      {"English1", "English"},   {"GroupBoxOffset", "Offset (V)"},
      {"Label10", "/ div."},     {"Label1", "V"},
      {"ButtonGainPlus", "+"},
  };
  for (const auto& [name, caption] : kFixed) {
    EXPECT_EQ(TableCaption(name), caption);
    const std::optional<Control> control = FindControl(name);
    // Some of these names are not panel controls and have only their table caption to check. For
    // the others, an empty result means that the English texts hold no caption to replace it.
    if (control) {
      EXPECT_FALSE(LanguageCaption(kEnglishTexts, *control, 1)) << name;
    }
  }
}

// The window starts in French, with the start-up settings' marks.
TEST(WindowTablesTest, TheStartCaptionsAreTheFrenchOnes) {
  // The channel captions excepted: they start without the blank the panel writes.
  const std::span fixed(kCaptionedControls.begin(),
                        kCaptionedControls.end() - kChannelCaptionCount);
  for (const Control control : fixed)
    EXPECT_EQ(TableCaption(ControlName(control)), *LanguageCaption(kFrenchTexts, control, 1));
  EXPECT_EQ(TableCaption("GroupBoxSignal"), "Réglage Signal (Voie 1)");
  std::set<std::string_view> marked;
  const std::array<bool, kControlCount> marks = MarksOfSettingsInForce();
  for (std::size_t i = 0; i < kControlCount; ++i) {
    // The marks and the names share one index, the control's value.
    if (marks[i]) marked.insert(kControlNames[i]);
  }
  EXPECT_EQ(marked, (std::set<std::string_view>{"N1pixel1", "On1", "Franais1"}));
}

// Places are relative to the group, whose own left and top change nothing. The first case agrees
// with 121 - 13 - 5 = 103 pixels for 4 rows: 25 each and 3 over, half of it above, so the top is
// 13 + 1 + 1 = 15 and row 3 starts at 15 + 3 * 25 = 90.
TEST(WindowTablesTest, RadioItemsShareTheHeightBelowTheCaption) {
  struct Case {
    ControlPlace group;
    int count;
    int row;
    ControlPlace item;
  };
  const Case kCases[] = {
      {{8, 8, 153, 121}, 4, 0, {8, 15, 143, 25}},  {{8, 8, 153, 121}, 4, 3, {8, 90, 143, 25}},
      {{8, 16, 137, 121}, 5, 0, {8, 15, 127, 20}}, {{8, 16, 137, 121}, 5, 4, {8, 95, 127, 20}},
      {{0, 0, 100, 30}, 3, 1, {8, 18, 90, 4}},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(RadioItemPlace(c.group, 13, c.count, c.row), c.item) << c.count << " " << c.row;
}

// U+066B and U+00B7 are single characters but take two bytes in UTF-8, so they give the point just
// as ",," does.
TEST(ViewRulesTest, TheLocalesPointWhenItIsOneAsciiCharacterElseAPoint) {
  const std::pair<std::string_view, char> kCases[] = {
      {",", ','}, {".", '.'}, {"\u066B", '.'}, {"", '.'}, {",,", '.'}, {"\u00B7", '.'},
  };
  for (const auto& [point, separator] : kCases) EXPECT_EQ(DecimalSeparatorFor(point), separator);
}

// The match is case-sensitive: "(*.jpg)" does not count as the pattern "*.JPG", which is therefore
// added.
TEST(ViewRulesTest, AFilterCaptionEndsWithItsPattern) {
  EXPECT_EQ(FilterCaption({"Bitmap files (*.bmp)", "*.bmp"}), "Bitmap files (*.bmp)");
  EXPECT_EQ(FilterCaption({"All files", "*.*"}), "All files (*.*)");
  EXPECT_EQ(FilterCaption({"JPEG files (*.jpg)", "*.JPG"}), "JPEG files (*.jpg) (*.JPG)");
}

}  // namespace

}  // namespace morvane
