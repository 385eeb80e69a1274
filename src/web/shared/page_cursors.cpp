// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/shared/page_cursors.h"

#include <array>
#include <utility>

#include "model/instrument_state.h"
#include "web/shared/colour_text.h"
#include "web/shared/json_text.h"

namespace morvane {

namespace {}  // namespace

// Writes the JSON from which the page draws the cursors, and turns the browser's arrow key names
// into cursor keys. The panel's overload gathers the caption, channel and readout, then leaves the
// writing to the general one. It asks the panel for a readout only while the cursors are shown.
std::string CursorStateJson(ControlPanel& panel) {
  const Cursors& cursors = panel.PictureCursors();
  return CursorStateJson(cursors, panel.CursorsCaption(), NumeroVoie,
                         cursors.Shown() ? panel.CursorReadout() : std::vector<ReadoutLine>{});
}

std::string CursorStateJson(const Cursors& cursors, std::string_view caption, int channel,
                            const std::vector<ReadoutLine>& readout) {
  std::string json = "{\"shown\":" + std::string(cursors.Shown() ? "true" : "false") +
                     ",\"caption\":" + JsonQuoted(caption) +
                     ",\"focused\":" + std::to_string(static_cast<int>(cursors.Focused())) +
                     ",\"cursors\":[";
  for (const CursorId id : kCursorIds) {
    // The comma goes before every cursor but the first, which is known by its id, so kCursorIds
    // must not repeat its first id.
    if (id != kCursorIds.front()) json += ",";
    const CursorLine line = LineOf(id, cursors.Position(id));
    json += "{\"name\":" + JsonQuoted(CursorName(id)) + ",\"line\":[" + std::to_string(line.x1) +
            "," + std::to_string(line.y1) + "," + std::to_string(line.x2) + "," +
            std::to_string(line.y2) + "]" + ",\"time\":" + (IsTimeCursor(id) ? "true" : "false") +
            ",\"at\":" + std::to_string(cursors.Position(id)) +
            ",\"colour\":" + JsonQuoted(ColourText(CursorColour(id, channel))) + "}";
  }
  json += "],\"readout\":[";
  // Lines passed in for hidden cursors are dropped here, so the array stays empty whichever
  // overload was called.
  if (cursors.Shown()) {
    bool first = true;
    for (const ReadoutLine& line : readout) {
      // The exchange gives true for the first line and false from then on: two lines get one
      // comma, between them.
      if (!std::exchange(first, false)) json += ",";
      json += "{\"text\":" + JsonQuoted(line.text) +
              ",\"colour\":" + JsonQuoted(ColourText(line.colour)) + "}";
    }
  }
  return json + "]}";
}

std::optional<CursorKey> CursorKeyNamed(std::string_view key) {
  constexpr std::array<std::pair<std::string_view, CursorKey>, 4> kKeys = {{
      {"ArrowLeft", CursorKey::Left},
      {"ArrowRight", CursorKey::Right},
      {"ArrowUp", CursorKey::Up},
      {"ArrowDown", CursorKey::Down},
  }};
  for (const auto& [name, cursor_key] : kKeys) {
    if (key == name) return cursor_key;
  }
  return std::nullopt;
}

}  // namespace morvane
