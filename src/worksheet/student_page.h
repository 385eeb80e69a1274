// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "exercises/exercise.h"
#include "worksheet/pdf_document.h"
#include "worksheet/worksheet_request.h"

// A student's page: the header with the variant's number, the exercise's oscillogram at its
// printed size, the rungs its legends show, the questions and room to answer each.

namespace morvane {

struct PagePlace {
  std::size_t variant;  // 1..
  std::size_t page;     // within the variant, 1..
  std::size_t pages;    // of the variant
};

void DrawStudentPage(PdfDocument& document, const WorksheetRequest& request, PagePlace place,
                     const Exercise& exercise, const ScaledPicture& picture);

// The header's texts on a student's page, for checking that they fit.
std::string StudentHeaderRight(const WorksheetRequest& request, std::size_t variant);
std::string StudentHeaderSubtitle(Language language);

}  // namespace morvane
