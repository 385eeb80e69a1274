// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "exercises/exercise.h"
#include "export/scaled_picture.h"
#include "worksheet/pdf_document.h"
#include "worksheet/worksheet_request.h"

// A student's page: the header with the variant's number, then one to three exercises, each
// with its oscillogram, the rungs its legends show, the questions and room to answer each.

namespace morvane {

struct PagePlace {
  std::size_t variant;  // 1..
  std::size_t page;     // within the variant, 1..
  std::size_t pages;    // of the variant
};

struct PrintedExercise {
  const Exercise& exercise;
  std::size_t number;  // within the variant, 1..
  ScaledPicture picture;
};

// The page cut into `bands` for as many exercises: one fills the page with its oscillogram at
// its printed size; two or three share it, each oscillogram beside its questions.
void DrawStudentPage(PdfDocument& document, const WorksheetRequest& request, PagePlace place,
                     std::span<const PrintedExercise> exercises, std::size_t bands);

// The header's texts on a student's page, for checking that they fit.
std::string StudentHeaderRight(const WorksheetRequest& request, std::size_t variant);
std::string StudentHeaderSubtitle(Language language);

}  // namespace morvane
