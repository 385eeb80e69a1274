// SPDX-License-Identifier: GPL-3.0-or-later
#include <new>

#include "model/instrument_state.h"
#include "panel/control_panel.h"
#include "render/arithmetic.h"

namespace morvane {

// Runs the view items and the measurement panel. The panel is rebuilt only while it is shown: a
// new tools language or measured pair is just stored while it is hidden, and showing it measures
// again with whatever is stored by then. Captions, check marks and dialogs come from free
// functions fed with the panel's state, and a dialog's values redraw the screen only when none is
// refused.
void ControlPanel::ViewItemClick(ViewItem item) {
  if (item != ViewItem::Mesures1) return;
  measurements_shown_ = !measurements_shown_;
  if (measurements_shown_) Measure();
}

bool ControlPanel::IsViewChecked(ViewItem item) const {
  return ViewItemChecked(item, measurements_shown_);
}

std::string_view ControlPanel::ViewCaption(ViewItem item) const {
  return ViewItemCaption(item, ToolsLanguage());
}

ViewDialog ControlPanel::ViewDialogOf(ViewItem item) {
  return morvane::ViewDialogOf(item, ToolsLanguage(), view_.DecimalSeparator());
}

std::optional<DialogRefusal> ControlPanel::ApplyViewDialog(ViewItem item,
                                                           const std::vector<std::string>& values) {
  std::optional<DialogRefusal> refusal =
      morvane::ApplyViewDialog(item, values, ToolsLanguage(), view_.DecimalSeparator());
  if (!refusal) RefreshScreen();
  return refusal;
}

void ControlPanel::SetToolsLanguage(std::optional<Language> language) {
  tools_language_ = language;
  if (measurements_shown_) Measure();
}

void ControlPanel::SetMeasuredPair(int a, int b) {
  // One number outside 1..4 drops both: (2, 5) keeps the old pair, while (2, 2) is accepted.
  if (a < 1 || a > 4 || b < 1 || b > 4) return;
  pair_a_ = a;
  pair_b_ = b;
  if (measurements_shown_) Measure();
}

// The samples of the redraw just made, synthesised again as morvane-render's --measure takes
// them; a sweep that faults has nothing to measure.
void ControlPanel::Measure() {
  // Stays as default-built when the sweep faults; the panel is still rebuilt from it, replacing
  // the earlier readings.
  SweepSamples samples;
  try {
    samples = SynthesiseSweep();
  } catch (const ArithmeticFault&) {
  }
  measurements_ =
      MeasurementPanelOf(samples, pair_a_, pair_b_, ToolsLanguage(), view_.DecimalSeparator());
}

}  // namespace morvane
