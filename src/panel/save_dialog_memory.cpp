// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/save_dialog_memory.h"

#include <cstddef>

namespace morvane {

// The choice is stored only once the dialog returns one, so the next call proposes the completed
// name and the filter picked last.
bool SaveDialogMemory::Execute(PanelView& view) {
  const std::optional<SaveDialogChoice> choice =
      view.AskSaveFileName(file_name_, filters_, filter_index_);
  if (!choice) return false;
  file_name_ = choice->file_name;
  if (!HasExtension(file_name_)) file_name_ += "." + default_ext_;
  filter_index_ = choice->filter_index;
  return true;
}

bool HasExtension(std::string_view path) {
  const std::size_t name_start = path.rfind('/') + 1;  // 0 when there is no slash
  const std::size_t dot = path.rfind('.');
  // In "a.b/c" the dot at 1 precedes name_start 4, so false; "c." fails the last test.
  return dot != std::string_view::npos && dot >= name_start && dot + 1 < path.size();
}

}  // namespace morvane
