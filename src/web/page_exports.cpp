// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions that the page calls: the start-up, the controls' events and the link.
// The page calls one at a time; those that may open a dialog suspend until it closes.

#include <emscripten.h>

#include <optional>
#include <string>

#include "cli/settings_state.h"
#include "model/instrument_state.h"
#include "panel/control_panel.h"
#include "render/refresh.h"
#include "web/exact_entries.h"
#include "web/page_controls.h"
#include "web/page_link.h"
#include "web/page_view.h"
#include "web/seed_clock.h"

namespace {

using morvane::Control;

morvane::PageView view;
std::optional<morvane::ControlPanel> panel;

// The menu items that carry a mark; the page's menus start with the start-up's marks.
constexpr Control kMarkedItems[] = {
    Control::N1pixel1,  Control::N2pixels1, Control::N3pixels1, Control::N1pixel2,
    Control::N2pixels2, Control::N3pixels2, Control::On1,       Control::Off1,
    Control::Off2,      Control::Franais1,  Control::English1,
};

}  // namespace

extern "C" {

// `query`: the page's URL after its '?'. Its settings, when all are good, are in force before
// the window's start-up, which then shows them in the fields as it shows its own.
EMSCRIPTEN_KEEPALIVE void morvane_start(const char* query) {
  const morvane::LinkReading link = morvane::ReadLink(query);
  morvane::ResetInstrumentState();
  morvane::ForgetLastDrawnValues();
  morvane::UseSeedClock(link.seed);
  if (link.errors.empty()) morvane::PutSettingsInForce(link.settings);
  panel.emplace(view);
  view.SetPicture(panel->Picture());
  for (const Control item : kMarkedItems) view.SetChecked(item, panel->IsChecked(item));
  if (!link.errors.empty()) view.ShowMessage(morvane::LinkErrorText(link.errors), "Morvane");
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

EMSCRIPTEN_KEEPALIVE int morvane_key(const char* name, int code) {
  return panel && morvane::KeyPressControl(*panel, name, static_cast<char32_t>(code)) ? 1 : 0;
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
