// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "panel/control_panel.h"

// What the page needs to draw the measuring cursors over its picture, and the keys that move
// them, by the browser's names.

namespace morvane {

// The cursors as JSON for the page to draw: {"shown", "caption", "focused" (the focused
// cursor's index), "cursors": [{"name", "line": [x1, y1, x2, y2], "time", "at", "colour"}...] in
// CursorId order, "readout": [{"text", "colour"}...]}; the readout is empty while the cursors are
// hidden.
std::string CursorStateJson(ControlPanel& panel);

// "ArrowLeft", "ArrowRight", "ArrowUp" or "ArrowDown"; nothing for any other key.
std::optional<CursorKey> CursorKeyNamed(std::string_view key);

}  // namespace morvane
