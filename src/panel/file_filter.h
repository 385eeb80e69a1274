// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One entry of a save dialog's filter list: "Bitmap files (*.bmp)" matching "*.bmp".

namespace morvane {

struct FileFilter {
  std::string description;
  std::string pattern;
  bool operator==(const FileFilter&) const = default;
};

// The entry as a dialog lists it: "Bitmap files (*.bmp)" stays, "All files" with "*.*" becomes
// "All files (*.*)", the pattern in the parentheses that end it.
std::string FilterCaption(const FileFilter& filter);

}  // namespace morvane
