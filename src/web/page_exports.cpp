// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions that the page calls: the start-up, the controls' events and the link.
// The page calls one at a time; those that may open a dialog suspend until it closes.

#include <emscripten.h>

#include <optional>
#include <string>

#include "model/instrument_state.h"
#include "panel/control_panel.h"
#include "panel/window_menus.h"
#include "render/refresh.h"
#include "settings/render_oscillogram.h"
#include "settings/settings_state.h"
#include "web/exact_entries.h"
#include "web/page_controls.h"
#include "web/page_cursors.h"
#include "web/page_link.h"
#include "web/page_view.h"
#include "web/seed_clock.h"

namespace {

using morvane::Control;

morvane::PageView view;
std::optional<morvane::ControlPanel> panel;

// Settings that read but cannot be drawn (a value the arithmetic overflows on) would fault at
// every redraw: the link is refused as a bad one, with the reason morvane-render gives.
std::vector<std::string> LinkErrors(const morvane::LinkReading& link) {
  if (!link.errors.empty()) return link.errors;
  morvane::Settings settings = link.settings;
  settings.seed = link.seed.value_or(morvane::CalendarSeconds());
  try {
    morvane::RenderOscillogram(settings);
  } catch (const morvane::DrawingFault& fault) {
    return {morvane::CannotBeDrawnMessage(fault)};
  }
  return {};
}

}  // namespace

extern "C" {

// `query`: the page's URL after its '?'. Its settings, when all are good, are in force before
// the window's start-up, which then shows them in the fields as it shows its own.
EMSCRIPTEN_KEEPALIVE void morvane_start(const char* query) {
  const morvane::LinkReading link = morvane::ReadLink(query);
  const std::vector<std::string> errors = LinkErrors(link);
  morvane::ResetInstrumentState();
  morvane::ForgetLastDrawnValues();
  morvane::UseSeedClock(link.seed);
  if (errors.empty()) morvane::PutSettingsInForce(link.settings);
  panel.emplace(view);
  view.SetPicture(panel->Picture());
  // The page's menus carry the start-up's marks; a link may have given others.
  for (const morvane::WindowMenuEntry& entry : morvane::kWindowMenus) {
    if (entry.kind != morvane::MenuKind::MarkedItem) continue;
    const Control item = *morvane::FindControl(entry.name);
    view.SetChecked(item, panel->IsChecked(item));
  }
  if (!errors.empty()) view.ShowMessage(morvane::LinkErrorText(errors), "Morvane");
  const morvane::EntryValues linked = morvane::SelectedEntryValues();
  panel->Handle([&linked, english = link.language == morvane::Language::en] {
    panel->FormCreate();
    if (english) panel->English1Click();
    morvane::ShowExactEntries(*panel, view, linked);
  });
}

// 1 when `name` is a button or menu item with a handler, else 0; the same for the others.
EMSCRIPTEN_KEEPALIVE int morvane_click(const char* name) {
  return panel && morvane::ClickControl(*panel, name) ? 1 : 0;
}

// `key`: the key's name as the browser gives it, "Enter" or the one character it types.
EMSCRIPTEN_KEEPALIVE int morvane_key(const char* name, const char* key) {
  const std::optional<char32_t> typed = morvane::KeyCharacter(key);
  return panel && typed && morvane::KeyPressControl(*panel, name, *typed) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int morvane_choose(const char* name, int index) {
  return panel && morvane::ChooseControlItem(*panel, name, index) ? 1 : 0;
}

// Every setting in force, the seed of the picture on show and the language, as a URL's query.
EMSCRIPTEN_KEEPALIVE const char* morvane_link() {
  static std::string link;
  link = morvane::WriteLink(morvane::SettingsInForce(), morvane::LastSeed(),
                            panel ? panel->CurrentLanguage() : morvane::Language::fr);
  return link.c_str();
}

// The measuring cursors, drawn by the page over its picture: their state as JSON
// (page_cursors.h), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* morvane_cursors() {
  static std::string state;
  state = panel ? morvane::CursorStateJson(*panel) : std::string("{\"shown\":false}");
  return state.c_str();
}

// The picture's context menu item: turns them on or off.
EMSCRIPTEN_KEEPALIVE void morvane_cursors_click() {
  if (panel) panel->Curseurs1Click();
}

// A press at picture pixel (x, y), by a finger when `touch`; 1 when the cursors took it.
EMSCRIPTEN_KEEPALIVE int morvane_cursor_press(int x, int y, int touch) {
  const morvane::Pointer pointer = touch ? morvane::Pointer::Touch : morvane::Pointer::Mouse;
  return panel && panel->PictureCursors().Press(x, y, pointer) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void morvane_cursor_drag(int x, int y) {
  if (panel) panel->PictureCursors().Drag(x, y);
}

EMSCRIPTEN_KEEPALIVE void morvane_cursor_release() {
  if (panel) panel->PictureCursors().Release();
}

// `key`: the browser's name for it; 1 when it moved a cursor.
EMSCRIPTEN_KEEPALIVE int morvane_cursor_key(const char* key, int shift) {
  const std::optional<morvane::CursorKey> cursor_key = morvane::CursorKeyNamed(key);
  return panel && cursor_key && panel->PictureCursors().Key(*cursor_key, shift != 0) ? 1 : 0;
}

// Where the readout box of width x height picture pixels goes: x + 65536 y.
EMSCRIPTEN_KEEPALIVE int morvane_readout_place(int width, int height) {
  if (!panel) return 0;
  const morvane::Point corner = morvane::ReadoutPlace(panel->Picture(), width, height);
  return corner.x + 65536 * corner.y;
}

}  // extern "C"
