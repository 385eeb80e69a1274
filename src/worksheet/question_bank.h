// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "worksheet/worksheet_request.h"

// A class set as a Moodle XML question bank: a category named after the title and the class,
// in it one category per kind of exercise, each holding one Cloze question per variant, so that
// a quiz's "random question" from a kind's category gives each student a variant of it.

namespace morvane {

// The whole file. The same request gives the same bytes. Throws TooFewReadable (variant_draw.h)
// when a kind has fewer readable exercises than variants asked for, UsageError when a category's
// name is longer than Moodle keeps, ExportError when a picture cannot be encoded.
std::vector<std::uint8_t> MakeQuestionBank(const WorksheetRequest& request);

}  // namespace morvane
