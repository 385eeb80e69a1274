// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/zip_archive.h"
#include "worksheet/worksheet_request.h"

// A practice series as a SCORM 1.2 package (a zip) for a learning platform: the practice page
// and its module, launched with the request's words in its link, so that every student of the
// class gets the same series; the page reports the attempt to the platform's runtime
// (scorm_runtime.js).
//
//   imsmanifest.xml         one organization, one item (its mastery score), one SCO with every file
//   morvane-practice.html   the launch page, needing no other file, as `make web` builds it

namespace morvane {

// The practice page's files the package holds, as the site names them: the one-file page, which
// holds its script, styles and module and so loads whatever type the platform serves it as.
inline constexpr std::string_view kScormPageFiles[] = {"morvane-practice.html"};

// "morvane-practice.html?scorm=1&kinds=period,phase&n=10&seed=42&lang=fr&tolerance=1": the launch
// page with the request's words, as the page's link reads them.
std::string ScormLaunch(const WorksheetRequest& request);

// The whole zip, from the page's files as the site has them (every one of kScormPageFiles; the
// manifest's file list is theirs). The same request and files give the same bytes. Throws
// UsageError when a file is missing or the package would have no title.
std::vector<std::uint8_t> MakeScormPackage(const WorksheetRequest& request,
                                           std::span<const ZipEntry> page_files);

}  // namespace morvane
