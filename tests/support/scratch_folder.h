// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <set>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.

namespace morvane {

class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // The names directly inside the folder, hidden ones included.
  std::set<std::string> Names() const;

private:
  std::filesystem::path path_;
};

}  // namespace morvane
