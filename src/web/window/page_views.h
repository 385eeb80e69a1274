// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/control_panel.h"

// The further views as the page's views.js reads them: JSON of the context menu's items, of a
// dialog, of a dialog's refusal and of the measurements panel.

namespace morvane {

// [{"name", "caption", "checked", "dialog"}, ...] in the menu's order.
std::string ViewItemsJson(const ControlPanel& panel);
// {"title", "fields": [{"name", "label", "kind": "choice"|"number"|"check", "choices", "value"}]}
std::string ViewDialogJson(const ViewDialog& dialog);
// "" when put in force, else {"field", "text"}.
std::string RefusalJson(const std::optional<DialogRefusal>& refusal);
// {"shown": false} while hidden; else the panel's texts (measurement_panel.h).
std::string MeasurementsJson(const ControlPanel& panel);

// The fields' values as the page sends them: joined by U+001F, which no field holds.
std::vector<std::string> DialogValues(std::string_view joined);

}  // namespace morvane
