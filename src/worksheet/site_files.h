// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "export/zip_archive.h"

// The practice page's files for a SCORM package (scorm_package.h), read from the folder that
// `make web` builds.

namespace morvane {

// Every one of kScormPageFiles from `folder`. Throws UsageError naming the first that cannot be
// read.
std::vector<ZipEntry> ReadSiteFiles(const std::string& folder);

}  // namespace morvane
