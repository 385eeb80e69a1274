// SPDX-License-Identifier: GPL-3.0-or-later
// The page's element ids reach the handlers the window binds to the same controls.

#include "web/window/page_controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "panel/control_bindings.h"
#include "panel/panel_fixture.h"

namespace morvane {
namespace {

// Checks that a control's name leads to the same handler as the binding tables give it, by running
// both and comparing what the view recorded. Clicks and KeyPresses turn the tables into cases that
// pair the direct member call with the lookup by name. LogOf runs either one on a newly created
// panel over reset global state, so two logs differ only if the calls did. The remaining tests
// cover group items, refused names, key characters and errors raised inside a handler.
struct ControlCase {
  const char* name;
  std::function<void(ControlPanel&)> handler;  // as the window binds it
  std::function<bool(ControlPanel&)> event;    // the page's call
};

std::vector<ControlCase> Clicks() {
  std::vector<ControlCase> cases;
  for (const auto& binding : kClickBindings) {
    const std::string_view name = binding.name;
    const ClickHandler handler = binding.handler;
    // The lambdas copy the name's view, not its characters, so the binding table's strings must
    // outlive the cases.
    cases.push_back({name.data(), [handler](ControlPanel& panel) { (panel.*handler)(); },
                     [name](ControlPanel& panel) { return ClickControl(panel, name); }});
  }
  return cases;
}

std::vector<ControlCase> KeyPresses() {
  std::vector<ControlCase> cases;
  for (const auto& binding : kKeyPressBindings) {
    const std::string_view name = binding.name;
    const KeyPressHandler handler = binding.handler;
    // Both sides get the same carriage return, so a difference in the logs can only come from the
    // lookup.
    cases.push_back({name.data(), [handler](ControlPanel& panel) { (panel.*handler)(U'\r'); },
                     [name](ControlPanel& panel) { return KeyPressControl(panel, name, U'\r'); }});
  }
  return cases;
}

class PageControlsTest : public PanelTest {
protected:
  // What a view shows after `act`, on a panel just started.
  static std::vector<std::string> LogOf(const std::function<void(ControlPanel&)>& act) {
    // The instrument's settings are globals, so they are reset before the panel is built;
    // otherwise the first run's changes would show in the second.
    ResetInstrumentState();
    ForgetLastDrawnValues();
    RecordingView fresh_view;
    ControlPanel fresh_panel(fresh_view);
    // View and panel refer to each other: the panel takes the view when built, and the view gets
    // its pointer before FormCreate can draw.
    fresh_view.panel = &fresh_panel;
    fresh_panel.FormCreate();
    // Drops what the start-up recorded, leaving only the effect of act.
    fresh_view.TakeLog();
    act(fresh_panel);
    return fresh_view.TakeLog();
  }
};

TEST_F(PageControlsTest, EveryButtonMenuItemAndFieldCallsItsWindowHandler) {
  std::vector<ControlCase> cases = Clicks();
  for (ControlCase& key_press : KeyPresses()) cases.push_back(std::move(key_press));
  for (const ControlCase& control : cases) {
    const std::vector<std::string> expected = LogOf(control.handler);
    bool found = false;
    const std::vector<std::string> actual =
        LogOf([&](ControlPanel& p) { found = control.event(p); });
    EXPECT_TRUE(found) << control.name;
    // Two empty logs would compare equal and prove nothing, so each handler must leave a trace.
    EXPECT_FALSE(actual.empty()) << control.name;
    EXPECT_EQ(actual, expected) << control.name;
  }
}

TEST_F(PageControlsTest, RadioGroupsTakeTheirItemsByIndex) {
  Start();
  // Items count from 0 and channels from 1: item 3 selects channel 4, and the waveform chosen next
  // therefore lands in Forme[4].
  EXPECT_TRUE(ChooseControlItem(panel, "RadioGroupNumeroVoie", 3));
  EXPECT_EQ(NumeroVoie, 4);
  EXPECT_TRUE(ChooseControlItem(panel, "RadioGroupForme", 4));
  EXPECT_EQ(Forme[4], FormeTriangle);
  // Forgets the accepted choices, so that the last check sees only what the refused ones did.
  view.TakeLog();
  for (const auto& [name, index] : {std::pair{"RadioGroupNumeroVoie", 4},
                                    {"RadioGroupForme", 5},
                                    {"RadioGroupForme", -1},
                                    {"EditFrequence", 0}}) {
    EXPECT_FALSE(ChooseControlItem(panel, name, index)) << name << " " << index;
  }
  EXPECT_TRUE(view.TakeLog().empty());
}

TEST_F(PageControlsTest, UnknownNamesCallNothing) {
  Start();
  // The lower-case name shows that the lookup minds case.
  for (const char* name : {"", "Quitter1", "Copier1", "EditGain", "buttongainplus", "Image1"}) {
    EXPECT_FALSE(ClickControl(panel, name)) << name;
    EXPECT_FALSE(KeyPressControl(panel, name, U'\r')) << name;
  }
  EXPECT_TRUE(view.TakeLog().empty());
}

// The page sends a key by the browser's name for it; only the panel knows what Enter types.
TEST(KeyCharacterTest, EnterAndAsciiCharactersTypeThemselves) {
  EXPECT_EQ(KeyCharacter("Enter"), kEnterKey);
  EXPECT_EQ(KeyCharacter("a"), U'a');
  EXPECT_EQ(KeyCharacter(","), U',');
  // The fourth key is one accented letter in two UTF-8 bytes, refused like any key outside ASCII.
  for (const char* key : {"", "Escape", "Tab", "\xC3\xA9", "ab", "enter"})
    EXPECT_EQ(KeyCharacter(key), std::nullopt) << key;
}

// An error that escapes a handler reaches the error box, not the page.
TEST_F(PageControlsTest, EventsRunInsideTheHandlerGuard) {
  Start();
  view.unwritable_name = "full.bmp";
  view.save_answers.push_back(SaveDialogChoice{"full.bmp", 0});
  // True means that the name was found, not that the save succeeded.
  EXPECT_TRUE(ClickControl(panel, "Enregistrersous1"));
  const std::vector<std::string> log = view.TakeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_TRUE(log.back().starts_with("error ")) << log.back();
}

}  // namespace
}  // namespace morvane
