// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheet/class_set.h"
#include "worksheet/pdf_document.h"
#include "worksheet/worksheet_request.h"

// The key for marking: a table of every variant's answers to each exercise, the tables side by
// side in two columns where they fit, on as few pages as they fill.

namespace morvane {

void DrawKeyTables(PdfDocument& document, const WorksheetRequest& request, const ClassSet& set);

}  // namespace morvane
