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
//   imsmanifest.xml   one organization, one item (its mastery score), one SCO with every file
//   practice.html     the launch page, and the files it loads, as `make web` builds them

namespace morvane {

// The practice page's files the package holds, as the site names them.
inline constexpr std::string_view kScormPageFiles[] = {
    "practice.html",   "practice.css",  "practice.js",      "practice_texts.js",
    "texts.js",        "catalogues.js", "scorm_runtime.js", "call_queue.js",
    "cursors.css",     "cursors.js",    "module_calls.js",  "module_loader.js",
    "offline_copy.js", "morvane.js",    "morvane.wasm",     "manifest.webmanifest",
    "icon.svg",        "icon-192.png",  "icon-512.png",     "glibc-COPYING.LIB"};

// "practice.html?scorm=1&kinds=period,phase&n=10&seed=42&lang=fr&tolerance=1": the launch page
// with the request's words, as the page's link reads them.
std::string ScormLaunch(const WorksheetRequest& request);

// The whole zip, from the page's files as the site has them (every one of kScormPageFiles; the
// manifest's file list is theirs). The same request and files give the same bytes. Throws
// UsageError when a file is missing or the package would have no title.
std::vector<std::uint8_t> MakeScormPackage(const WorksheetRequest& request,
                                           std::span<const ZipEntry> page_files);

}  // namespace morvane
