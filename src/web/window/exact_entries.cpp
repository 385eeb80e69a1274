// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window/exact_entries.h"

#include "model/entry_fields.h"
#include "model/instrument_state.h"
#include "model/number_text.h"

namespace morvane {

// Fills by position in kEntryFields, while ShowExactEntries looks up by rule.field, so the table
// must keep the order of the field numbers.
EntryValues SelectedEntryValues() {
  EntryValues values;
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = (*kEntryFields[i].variable)[NumeroVoie];
  return values;
}

void ShowExactEntries(ControlPanel& panel, PanelView& view, const EntryValues& values) {
  const char separator = view.DecimalSeparator();
  bool rewritten = false;
  for (const EntryFieldRule& rule : kEntryFields) {
    const double value = values[static_cast<std::size_t>(rule.field)];
    const Control field = EntryControl(rule.field);
    // The comparison is exact, with no tolerance: text that reads back to the same double stays as
    // it is.
    if (TextToNumber(view.Text(field), separator) == value) continue;
    view.SetText(field, ExactEntryText(value, separator));
    rewritten = true;
  }
  // One Enter after the loop, so the redraw sees all the rewritten fields together.
  if (rewritten) panel.EditFrequenceKeyPress(kEnterKey);
}

}  // namespace morvane
