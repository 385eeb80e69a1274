// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window/window_tables/window_tables_json.h"

#include <optional>
#include <span>
#include <string_view>

#include "panel/control_panel.h"
#include "panel/interface_texts.h"
#include "panel/window_layout.h"
#include "panel/window_menus.h"
#include "web/shared/json_text.h"

namespace morvane {

namespace {

// Builds one JSON text by joining strings from the panel's constant tables and the French and
// English texts. WindowTablesJson walks the control and menu tables for the tab order and the
// check marks, then calls LanguageJson once per language. LanguageJson takes its captions through
// Caption or LanguageCaption and the radio items through List. Names and captions from the tables
// are quoted by JsonQuoted, while the outer keys are literals. Entries keep the order of their
// tables, so moving a row in a table moves it in the JSON.
std::string List(std::span<const std::string_view> texts) {
  std::string list = "[";
  for (const std::string_view text : texts)
    list += (list.size() > 1 ? ", " : "") + JsonQuoted(text);
  return list + "]";
}

// The caption of the named control in `texts`, or its one caption.
std::string Caption(const InterfaceTexts& texts, std::string_view name, std::string_view fixed) {
  // A name that is no Control, or a control without a caption in `texts`, leaves `caption` empty,
  // and the table's `fixed` caption is used.
  const std::optional<Control> control = FindControl(name);
  std::optional<std::string> caption;
  if (control) caption = LanguageCaption(texts, *control, 1);
  return caption.value_or(std::string(fixed));
}

std::string LanguageJson(const InterfaceTexts& texts) {
  std::string captions;
  const auto add = [&](std::string_view name, std::string_view fixed) {
    captions += std::string(captions.empty() ? "" : ",\n      ") + JsonQuoted(name) + ": " +
                JsonQuoted(Caption(texts, name, fixed));
  };
  for (const WindowMenuEntry& entry : kWindowMenus) add(entry.name, entry.caption);
  for (const WindowControl& control : kWindowControls) {
    // A control whose table caption is empty is left out, even if `texts` holds one for its name.
    if (!control.caption.empty()) add(control.name, control.caption);
  }
  std::string by_channel;
  // The controls captioned per channel are the last kChannelCaptionCount entries of
  // kCaptionedControls, so a new one belongs at the end and must be counted.
  for (std::size_t i = kCaptionedControls.size() - kChannelCaptionCount;
       i < kCaptionedControls.size(); ++i) {
    const Control control = kCaptionedControls[i];
    std::string shown;
    // Each of these controls needs a caption in `texts` for channels 1 to 4, since the optional is
    // dereferenced directly.
    for (int channel = 1; channel <= 4; ++channel)
      shown += (channel > 1 ? ", " : "") + JsonQuoted(*LanguageCaption(texts, control, channel));
    by_channel += std::string(by_channel.empty() ? "" : ",\n      ") +
                  JsonQuoted(ControlName(control)) + ": [" + shown + "]";
  }
  return "{\n    \"captions\": {\n      " + captions +
         "\n    },\n    \"channelCaptions\": {\n      " + by_channel +
         "\n    },\n    \"items\": {\n      \"RadioGroupNumeroVoie\": " + List(texts.ChannelItems) +
         ",\n      \"RadioGroupForme\": " + List(texts.FormeItems) + "\n    }\n  }";
}

}  // namespace

std::string WindowTablesJson() {
  std::string tab_order;
  for (const WindowControl& control : kWindowControls) {
    if (TakesFocus(control.kind))
      tab_order += (tab_order.empty() ? "" : ", ") + JsonQuoted(control.name);
  }
  const std::array<bool, kControlCount> marks = MarksOfSettingsInForce();
  std::string marked;
  for (const WindowMenuEntry& entry : kWindowMenus) {
    if (entry.kind != MenuKind::MarkedItem) continue;
    // `marks` is indexed by the Control's number, so the name of each MarkedItem must be one that
    // FindControl knows.
    const bool checked = marks[static_cast<std::size_t>(*FindControl(entry.name))];
    marked +=
        (marked.empty() ? "" : ", ") + JsonQuoted(entry.name) + ": " + (checked ? "true" : "false");
  }
  return "{\n  \"tabOrder\": [" + tab_order + "],\n  \"marks\": {" + marked +
         "},\n  \"fr\": " + LanguageJson(kFrenchTexts) +
         ",\n  \"en\": " + LanguageJson(kEnglishTexts) + "\n}\n";
}

}  // namespace morvane
