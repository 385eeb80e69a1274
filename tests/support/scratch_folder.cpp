// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scratch_folder.h"

#include <stdlib.h>

#include <system_error>

namespace morvane {

// Makes a uniquely named folder, lists its direct entries and deletes the tree at the end. mkdtemp
// writes the final name over the X's in place, so path_ is taken from the pattern only after it
// succeeds.
ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "morvane-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), pattern);
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> ScratchFolder::Names() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace morvane
