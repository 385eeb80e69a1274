// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "model/entry_fields.h"
#include "panel/control_panel.h"
#include "panel/panel_view.h"

// The window's start-up writes the selected channel's values into its fields with 15 digits,
// and the redraw reads them back from there. A link's value may need more (it was typed so):
// such values are written out in full and the picture drawn again, so that the page shows the
// very picture the link was taken from.

namespace morvane {

// The selected channel's values in the fields' order, taken before the start-up, whose redraw
// reads them back rounded.
using EntryValues = std::array<double, kEntryFieldCount>;
EntryValues SelectedEntryValues();

// After the start-up: each field whose text does not read back to its value gets the value in
// full; then a redraw, as Enter in a field does, when one was rewritten.
void ShowExactEntries(ControlPanel& panel, PanelView& view, const EntryValues& values);

}  // namespace morvane
