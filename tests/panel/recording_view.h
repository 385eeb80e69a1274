// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "panel/control_panel.h"
#include "panel/panel_view.h"

// A view with no toolkit: it keeps what the panel shows and logs every call in order. Like
// the window's radio groups, it announces a selection set from code back to the panel.

namespace morvane {

class RecordingView : public PanelView {
public:
  std::string Text(Control field) override;
  void SetText(Control control, std::string_view text) override;
  void SetFontColour(Control field, Colour colour) override;
  void SetChecked(Control item, bool checked) override;
  void SetItems(Control group, std::span<const std::string_view> items) override;
  void SetItemIndex(Control group, int index) override;
  void ShowPicture() override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  char DecimalSeparator() override { return separator; }
  std::optional<SaveDialogChoice> AskSaveFileName(const std::string& file_name,
                                                  std::span<const FileFilter> filters,
                                                  int filter_index) override;
  void SavePicture(PictureFormat format, const std::string& file_name) override;

  // The calls logged so far, which are then forgotten.
  std::vector<std::string> TakeLog();
  int Redraws() const;

  ControlPanel* panel = nullptr;
  char separator = '.';
  std::map<Control, std::string> texts;
  std::map<Control, Colour> colours;
  std::map<Control, bool> marks;
  std::map<Control, std::vector<std::string>> items;
  std::map<Control, int> selected = {{Control::RadioGroupNumeroVoie, -1},
                                     {Control::RadioGroupForme, -1}};
  std::vector<std::string> log;
  // A save into this name fails as a full disk would.
  std::string unwritable_name;
  // What the user answers at each showing of the save dialog; cancels once these run out.
  std::deque<std::optional<SaveDialogChoice>> save_answers;
};

}  // namespace morvane
