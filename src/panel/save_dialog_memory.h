// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "panel/panel_view.h"

// The one file-save dialog, shared by both save commands. Between confirmed uses it keeps the
// full name last chosen and the position of the filter entry that was selected.

namespace morvane {

class SaveDialogMemory {
public:
  void SetDefaultExt(std::string_view extension) { default_ext_ = extension; }
  void SetFilters(std::span<const FileFilter> filters) {
    filters_.assign(filters.begin(), filters.end());
  }

  // Asks the view for a name; false when the user cancelled, which changes nothing. A name
  // without an extension gets the default one.
  bool Execute(PanelView& view);
  const std::string& FileName() const { return file_name_; }
  const std::vector<FileFilter>& Filters() const { return filters_; }

private:
  std::string file_name_ = "oscillogram01";
  std::string default_ext_;
  std::vector<FileFilter> filters_;
  int filter_index_ = 0;
};

// Whether the last part of a path has a non-empty extension after its last dot.
bool HasExtension(std::string_view path);

}  // namespace morvane
