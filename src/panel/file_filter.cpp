// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/file_filter.h"

namespace morvane {

// "All files" with "*.*" gains " (*.*)"; a description already ending in "(*.*)" is returned
// unchanged.
std::string FilterCaption(const FileFilter& filter) {
  const std::string ending = "(" + filter.pattern + ")";
  if (filter.description.ends_with(ending)) return filter.description;
  return filter.description + " " + ending;
}

}  // namespace morvane
