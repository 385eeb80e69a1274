// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/site_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/shown_as_data.h"
#include "settings/usage_error.h"
#include "worksheet/scorm_package.h"

namespace morvane {

// Loads the listed files whole into memory, in the list's order, each entry named as the list has
// it, without the folder.
std::vector<ZipEntry> ReadSiteFiles(const std::string& folder) {
  std::vector<ZipEntry> files;
  for (const std::string_view name : kScormPageFiles) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // Binary, since text mode would change line ends on Windows and alter the bytes that go into
    // the package.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      throw UsageError(Message::usage_site_file_missing,
                       {AsWritten("--site", folder), ShownAsData(name)});
    }
    files.push_back({std::string(name), {std::istreambuf_iterator<char>(file), {}}});
  }
  return files;
}

}  // namespace morvane
