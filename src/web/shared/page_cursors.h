// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/control_panel.h"
#include "panel/cursor_readout.h"
#include "panel/cursors.h"

// What the page needs to draw the measuring cursors over its picture, and the keys that move
// them, by the browser's names.

namespace morvane {

// The cursors as JSON for the page to draw: {"shown", "caption", "focused" (the focused
// cursor's index), "cursors": [{"name", "line": [x1, y1, x2, y2], "time", "at", "colour"}...] in
// CursorId order, "readout": [{"text", "colour"}...]}; the readout is empty while the cursors are
// hidden.
std::string CursorStateJson(ControlPanel& panel);

// The same for cursors of the page's own, over a picture whose readings are in force: the
// voltage cursors in `channel`'s colour, the menu item's `caption`, `readout` while shown.
std::string CursorStateJson(const Cursors& cursors, std::string_view caption, int channel,
                            const std::vector<ReadoutLine>& readout);

// "ArrowLeft", "ArrowRight", "ArrowUp" or "ArrowDown"; nothing for any other key.
std::optional<CursorKey> CursorKeyNamed(std::string_view key);

}  // namespace morvane
