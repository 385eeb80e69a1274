// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "panel/control_panel.h"

// Which handler each of the page's controls calls, by the control's element id (its name in
// the window). False, calling nothing, for a name that has no such handler.

namespace morvane {

// A button or a menu item.
bool ClickControl(ControlPanel& panel, std::string_view name);

// A character typed into an entry field.
bool KeyPressControl(ControlPanel& panel, std::string_view name, char32_t key);

// The character a key types, by the key's name as the browser gives it: "Enter", or one ASCII
// character; nothing for any other key.
std::optional<char32_t> KeyCharacter(std::string_view key);

// Item `index` of a radio group chosen.
bool ChooseControlItem(ControlPanel& panel, std::string_view name, int index);

}  // namespace morvane
