// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "panel/controls.h"
#include "panel/file_filter.h"
#include "render/colours.h"

// What the control panel needs of a front end: the window, the page, or a test's recording
// fake. The panel decides every text, mark, colour and selection; the view only shows them.

namespace morvane {

enum class PictureFormat { Bitmap, Jpeg };

struct SaveDialogChoice {
  std::string file_name;
  int filter_index = 0;
};

class PanelView {
public:
  virtual ~PanelView() = default;

  // The text of an entry field, and the text or caption of any named control.
  virtual std::string Text(Control field) = 0;
  virtual void SetText(Control control, std::string_view text) = 0;
  virtual void SetFontColour(Control field, Colour colour) = 0;
  virtual void SetChecked(Control item, bool checked) = 0;
  // Replaces a radio group's items, leaving none selected.
  virtual void SetItems(Control group, std::span<const std::string_view> items) = 0;
  // Shows `index` selected. A view whose toolkit announces the change may pass it back to
  // ControlPanel::ChooseItem, which then does nothing.
  virtual void SetItemIndex(Control group, int index) = 0;

  // The picture has been redrawn.
  virtual void ShowPicture() = 0;
  // A modal message with one OK button, over the picture as drawn so far; returns when the
  // user dismisses it.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  // An error that escaped a handler.
  virtual void ShowError(const std::string& text) = 0;
  // The decimal separator of the user's locale, used both ways (DecimalSeparatorFor).
  virtual char DecimalSeparator() = 0;

  // A modal file-save dialog proposing `file_name` with filter `filter_index` selected;
  // nothing when the user cancels.
  virtual std::optional<SaveDialogChoice> AskSaveFileName(const std::string& file_name,
                                                          std::span<const FileFilter> filters,
                                                          int filter_index) = 0;
  // Writes the picture as last drawn into the file, creating or replacing it, in `format`
  // whatever the name's extension; throws when the file cannot be written.
  virtual void SavePicture(PictureFormat format, const std::string& file_name) = 0;
};

}  // namespace morvane
