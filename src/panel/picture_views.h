// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/texts.h"

// The oscilloscope's further views, offered from the picture's context menu beside the
// cursors: the trigger, XY mode, the math channel, the spectrum, each channel's coupling and
// the measurements. Each item but the measurements' opens a small dialog of fields; what the
// fields show and what their values do is decided here, for every view alike.

namespace morvane {

enum class ViewItem { Declenchement1, ModeXY1, VoieMath1, Spectre1, Couplage1, Mesures1 };
inline constexpr std::array<ViewItem, 6> kViewItems = {
    ViewItem::Declenchement1, ViewItem::ModeXY1,   ViewItem::VoieMath1,
    ViewItem::Spectre1,       ViewItem::Couplage1, ViewItem::Mesures1};

// The item's name, the views' id for it.
std::string_view ViewItemName(ViewItem item);
std::optional<ViewItem> ViewItemNamed(std::string_view name);
// Its caption in the context menu; an item that opens a dialog ends in "…".
std::string_view ViewItemCaption(ViewItem item, Language language);
// Checked while its view is on: a trigger set, XY, a math operation, a spectrum, a coupling
// other than DC on any channel; the measurements while shown (`measurements_shown`).
bool ViewItemChecked(ViewItem item, bool measurements_shown);
bool HasDialog(ViewItem item);

enum class FieldKind { Choice, Number, Check };

struct DialogField {
  std::string name;  // the views' id for it
  std::string label;
  FieldKind kind = FieldKind::Choice;
  std::vector<std::string> choices;  // a Choice's items
  // A Choice's index, a Number's text (with its unit), a Check's "1" or "0".
  std::string value;
};

struct ViewDialog {
  std::string title;
  std::vector<DialogField> fields;
};

// The dialog of an item that has one, its fields showing the settings in force; `separator`
// is the decimal separator numbers are written and read with.
ViewDialog ViewDialogOf(ViewItem item, Language language, char separator);

struct DialogRefusal {
  std::string field;  // the field to correct, which the view gives the focus
  std::string text;
};

// Checks the fields' values (in the dialog's order) and, when all are good, puts them in force
// and returns nothing; otherwise changes nothing and says which field and why. XY and the
// spectrum share the screen: turning one on turns the other off.
std::optional<DialogRefusal> ApplyViewDialog(ViewItem item, const std::vector<std::string>& values,
                                             Language language, char separator);

}  // namespace morvane
