// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "worksheet/worksheet_request.h"

// A class set as PDF files: the students' pages, one an exercise, variant after variant, and the
// key.

namespace morvane {

struct WorksheetFiles {
  std::vector<std::uint8_t> sheets;  // the key at the end, unless it is apart
  std::vector<std::uint8_t> key;     // empty unless apart
};

// Told as the set is made: `done` steps of `total`, one a student's pages and one the key with
// the files' end, so that a front end can show how far it is.
using WorksheetProgress = std::function<void(std::size_t done, std::size_t total)>;

// Throws TooFewReadable (variant_draw.h) when a kind has fewer readable exercises than variants
// asked for, UsageError when the title or the class name is too wide for the pages,
// DocumentError when the PDF cannot be made.
WorksheetFiles MakeWorksheet(const WorksheetRequest& request, bool key_apart,
                             const WorksheetProgress& progress = {});

}  // namespace morvane
