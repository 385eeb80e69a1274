// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "worksheet/worksheet_request.h"

// A class set as a Moodle XML question bank: a category named after the title and the class, in
// it one category per kind of exercise, and in each one category per reading ("1. T", "2. f")
// holding that reading's question for every variant (reading_question.h). A quiz's "random
// question" from each of a kind's categories gives each student a variant of each reading, every
// question whole with its picture. The seed and the commands that redraw the pictures are in
// the categories' texts, which teachers alone see.

namespace morvane {

// The whole file. The same request gives the same bytes. Throws TooFewReadable (variant_draw.h)
// when a kind has fewer readable exercises than variants asked for, UsageError when a category's
// name is longer than Moodle keeps, ExportError when a picture cannot be encoded.
std::vector<std::uint8_t> MakeQuestionBank(const WorksheetRequest& request);

}  // namespace morvane
