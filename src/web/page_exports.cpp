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
  panel->Handle([&linked] {
    panel->FormCreate();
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

// Every setting in force and the seed of the picture on show, as a URL's query.
EMSCRIPTEN_KEEPALIVE const char* morvane_link() {
  static std::string link;
  link = morvane::WriteLink(morvane::SettingsInForce(), morvane::LastSeed());
  return link.c_str();
}

}  // extern "C"
