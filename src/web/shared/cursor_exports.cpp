// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions for the measuring cursors, which every page draws over its picture
// (cursors.js): their state, the picture menu's item, the pointer, the keys and the readout's
// place, for the cursors the page shows (cursors_on_show.h). None of them waits for the user.

#include <emscripten.h>

#include <optional>
#include <string>
#include <utility>

#include "panel/cursor_readout.h"
#include "web/shared/cursors_on_show.h"
#include "web/shared/page_cursors.h"

namespace {

std::optional<morvane::CursorsOnShow> on_show;

}  // namespace

namespace morvane {

void ShowCursors(CursorsOnShow cursors) { on_show = std::move(cursors); }

}  // namespace morvane

extern "C" {

// Their state as JSON (page_cursors.h), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* morvane_cursors() {
  static std::string state;
  state = on_show ? on_show->state() : std::string("{\"shown\":false}");
  return state.c_str();
}

// The picture menu's item: turns them on or off.
EMSCRIPTEN_KEEPALIVE void morvane_cursors_click() {
  if (on_show) on_show->click();
}

// A press at picture pixel (x, y), by a finger when `touch`; 1 when the cursors took it.
EMSCRIPTEN_KEEPALIVE int morvane_cursor_press(int x, int y, int touch) {
  const morvane::Pointer pointer = touch ? morvane::Pointer::Touch : morvane::Pointer::Mouse;
  return on_show && on_show->cursors->Press(x, y, pointer) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void morvane_cursor_drag(int x, int y) {
  if (on_show) on_show->cursors->Drag(x, y);
}

EMSCRIPTEN_KEEPALIVE void morvane_cursor_release() {
  if (on_show) on_show->cursors->Release();
}

// `key`: the browser's name for it; 1 when it moved a cursor.
EMSCRIPTEN_KEEPALIVE int morvane_cursor_key(const char* key, int shift) {
  const std::optional<morvane::CursorKey> cursor_key = morvane::CursorKeyNamed(key);
  return on_show && cursor_key && on_show->cursors->Key(*cursor_key, shift != 0) ? 1 : 0;
}

// Where the readout box of width x height picture pixels goes, its top left corner in picture
// pixels: {"x":398,"y":20}.
EMSCRIPTEN_KEEPALIVE const char* morvane_readout_place(int width, int height) {
  static std::string place;
  const morvane::Canvas* picture = on_show ? on_show->picture() : nullptr;
  const morvane::Point corner =
      picture ? morvane::ReadoutPlace(*picture, width, height) : morvane::Point{0, 0};
  place = "{\"x\":" + std::to_string(corner.x) + ",\"y\":" + std::to_string(corner.y) + "}";
  return place.c_str();
}

}  // extern "C"
