// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "worksheet/worksheet_request.h"

// morvane-worksheet's command line, read GNU style: "--name value" or "--name=value", and
// "-o FILE" or "-oFILE".

namespace morvane {

enum class WorksheetAction { Write, ShowHelp, ShowVersion };

// The students' pages and the key as PDF, or the exercises as a Moodle XML question bank or as
// a QTI 2.1 content package, or the practice page's series as a SCORM 1.2 package.
enum class WorksheetFormat { Pdf, Moodle, Qti, Scorm };

struct WorksheetOptions {
  WorksheetAction action = WorksheetAction::Write;
  WorksheetRequest request;
  WorksheetFormat format = WorksheetFormat::Pdf;  // from -o's extension, or --format
  std::string output;
  std::string key_output;  // empty: the key follows the students' pages; PDF only
  std::string site;        // the practice page's built files, for a SCORM package
};

// `arguments` without the program's name; `now` is the seed when none is given. Throws
// UsageError naming the option at fault.
WorksheetOptions ParseWorksheetOptions(std::span<const std::string_view> arguments,
                                       std::time_t now);

}  // namespace morvane
