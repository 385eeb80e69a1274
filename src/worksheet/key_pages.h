// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheet/class_set.h"
#include "worksheet/pdf_document.h"
#include "worksheet/worksheet_request.h"

// The key: for each variant and exercise, the answers with the way each is read, and the
// morvane-render command that redraws the oscillogram. An exercise never splits over two pages.

namespace morvane {

void DrawKey(PdfDocument& document, const WorksheetRequest& request, const ClassSet& set);

// The header every page of the key starts with, worked or tabled.
void DrawKeyPageHeader(PdfDocument& document, const WorksheetRequest& request);

// The header's texts on the key's pages, for checking that they fit.
std::string KeyHeaderTitle(const WorksheetRequest& request);
std::string KeyHeaderSubtitle(const WorksheetRequest& request);

}  // namespace morvane
