// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions that the page calls: the start-up, the controls' events and the link.
// The page calls one at a time; those that may open a dialog suspend until it closes.

#include <emscripten.h>

#include <optional>
#include <string>
#include <string_view>

#include "model/instrument_state.h"
#include "panel/control_panel.h"
#include "panel/window_menus.h"
#include "render/refresh.h"
#include "settings/render_oscillogram.h"
#include "settings/settings_state.h"
#include "web/shared/cursors_on_show.h"
#include "web/shared/page_cursors.h"
#include "web/shared/page_view.h"
#include "web/shared/seed_clock.h"
#include "web/window/exact_entries.h"
#include "web/window/page_controls.h"
#include "web/window/page_language.h"
#include "web/window/page_link.h"
#include "web/window/page_views.h"

namespace {

using morvane::Control;

morvane::PageView view;
std::optional<morvane::ControlPanel> panel;
std::optional<morvane::PageLanguage> page_language;

// The page's additions and the picture's tools in the page's language.
void SpeakPageLanguage() {
  view.SetOwnLanguage(page_language->Own());
  panel->SetToolsLanguage(page_language->Own());
}

bool IsLanguageItem(std::string_view name) {
  return name == morvane::ControlName(Control::Franais1) ||
         name == morvane::ControlName(Control::English1);
}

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
  page_language.emplace(link.named_language, morvane::PreferredLanguage(view.BrowserLanguages()));
  SpeakPageLanguage();
  view.SetPicture(panel->Picture());
  morvane::ShowCursors({&panel->PictureCursors(), [] { panel->Curseurs1Click(); },
                        [] { return &panel->Picture(); },
                        [] { return morvane::CursorStateJson(*panel); }});
  // The page's menus carry the start-up's marks; a link may have given others.
  for (const morvane::WindowMenuEntry& entry : morvane::kWindowMenus) {
    if (entry.kind != morvane::MenuKind::MarkedItem) continue;
    const Control item = *morvane::FindControl(entry.name);
    view.SetChecked(item, panel->IsChecked(item));
  }
  if (!errors.empty())
    view.ShowMessage(morvane::LinkErrorText(errors, page_language->Own().value_or(link.language)),
                     "Morvane");
  const morvane::EntryValues linked = morvane::SelectedEntryValues();
  panel->Handle([&linked, english = link.language == morvane::Language::en,
                 measurements = link.measurements] {
    panel->FormCreate();
    if (english) panel->English1Click();
    if (measurements) panel->ViewItemClick(morvane::ViewItem::Mesures1);
    morvane::ShowExactEntries(*panel, view, linked);
  });
}

// 1 when `name` is a button or menu item with a handler, else 0; the same for the others.
// The window's Language menu takes the page's additions with it, but for a language of the link's
// that the window does not speak.
EMSCRIPTEN_KEEPALIVE int morvane_click(const char* name) {
  if (!panel) return 0;
  if (IsLanguageItem(name)) {
    page_language->WindowSwitched();
    SpeakPageLanguage();
  }
  return morvane::ClickControl(*panel, name) ? 1 : 0;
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
  const bool measurements = panel && panel->MeasurementsShown();
  const morvane::Language language =
      panel ? page_language->InLink(panel->CurrentLanguage()) : morvane::Language::fr;
  link =
      morvane::WriteLink(morvane::SettingsInForce(), morvane::LastSeed(), language, measurements);
  return link.c_str();
}

// The further views of the picture's context menu (page_views.h), as JSON valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* morvane_views() {
  static std::string state;
  state = panel ? morvane::ViewItemsJson(*panel) : std::string("[]");
  return state.c_str();
}

// An item chosen: 1 when it opens a dialog, which the page asks for; the measurements' item
// shows or hides them at once.
EMSCRIPTEN_KEEPALIVE int morvane_view_click(const char* name) {
  const std::optional<morvane::ViewItem> item = morvane::ViewItemNamed(name);
  if (!panel || !item) return 0;
  if (morvane::HasDialog(*item)) return 1;
  panel->Handle([&] { panel->ViewItemClick(*item); });
  return 0;
}

EMSCRIPTEN_KEEPALIVE const char* morvane_view_dialog(const char* name) {
  static std::string dialog;
  const std::optional<morvane::ViewItem> item = morvane::ViewItemNamed(name);
  dialog = panel && item ? morvane::ViewDialogJson(panel->ViewDialogOf(*item)) : std::string();
  return dialog.c_str();
}

// The dialog's OK: its fields' values joined by U+001F; "" once in force and redrawn, else the
// refusal as JSON.
EMSCRIPTEN_KEEPALIVE const char* morvane_view_apply(const char* name, const char* values) {
  static std::string refusal;
  refusal.clear();
  const std::optional<morvane::ViewItem> item = morvane::ViewItemNamed(name);
  if (!panel || !item) return refusal.c_str();
  panel->Handle([&] {
    refusal = morvane::RefusalJson(panel->ApplyViewDialog(*item, morvane::DialogValues(values)));
  });
  return refusal.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* morvane_measurements() {
  static std::string state;
  state = panel ? morvane::MeasurementsJson(*panel) : std::string("{\"shown\":false}");
  return state.c_str();
}

// The two channels whose shift and phase the panel gives.
EMSCRIPTEN_KEEPALIVE void morvane_measure_pair(int a, int b) {
  if (panel) panel->Handle([&] { panel->SetMeasuredPair(a, b); });
}

}  // extern "C"
