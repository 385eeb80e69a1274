// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "export/scaled_picture.h"
#include "settings/render_oscillogram.h"
#include "settings/usage_error.h"
#include "worksheet/class_set.h"
#include "worksheet/key_pages.h"
#include "worksheet/key_table.h"
#include "worksheet/page_layout.h"
#include "worksheet/student_page.h"

namespace morvane {

namespace {

// Three times the screen's resolution, 288 pixels per inch: a laser printer's dots are finer
// than the pixels, and a page takes some 25 kB.
constexpr int kPrintScale = 3;

void CheckHeadersFit(PdfDocument& document, const WorksheetRequest& request) {
  const bool fits =
      HeaderFits(document, request.title, StudentHeaderRight(request, request.variants),
                 StudentHeaderSubtitle(request.language), request.class_name) &&
      HeaderFits(document, KeyHeaderTitle(request), "", KeyHeaderSubtitle(request),
                 request.class_name);
  if (!fits) {
    throw UsageError(Message::usage_header_too_long);
  }
}

// The title is set in bold, the class's name in the regular face.
void CheckHeadersPrintable(PdfDocument& document, const WorksheetRequest& request) {
  const struct {
    const char* option;
    const std::string& text;
    Face face;
  } headers[] = {{"--title", request.title, Face::Bold},
                 {"--class", request.class_name, Face::Regular}};
  for (const auto& header : headers) {
    if (const std::optional<std::string> missing =
            document.MissingCharacter(header.text, header.face)) {
      throw UsageError(Message::usage_missing_glyph,
                       {AsWritten(header.option, header.text), ShownAsData(*missing)});
    }
  }
}

// A variant's exercises shared evenly over the fewest pages that hold them: four at three a
// page go two and two, and a variant of one exercise fills its page.
void DrawStudentPages(PdfDocument& document, const WorksheetRequest& request, const ClassSet& set,
                      const WorksheetProgress& progress) {
  for (std::size_t v = 0; v < set.size(); ++v) {
    const std::size_t count = set[v].size();
    const std::size_t pages = (count + request.per_page - 1) / request.per_page;
    const std::size_t bands = (count + pages - 1) / pages;
    for (std::size_t page = 0; page < pages; ++page) {
      const std::size_t first = page * bands;
      const std::size_t end = std::min(first + bands, count);
      std::vector<Canvas> oscillograms;
      for (std::size_t k = first; k < end; ++k)
        oscillograms.push_back(RenderOscillogram(set[v][k].settings, set[v][k].marks));
      std::vector<PrintedExercise> exercises;
      for (std::size_t k = first; k < end; ++k) {
        exercises.push_back(
            {set[v][k].exercise, k + 1, ScaledPicture(oscillograms[k - first], kPrintScale)});
      }
      DrawStudentPage(document, request, {v + 1, page + 1, pages}, exercises, bands);
    }
    if (progress) progress(v + 1, set.size() + 1);
  }
}

// Pages of one exercise keep the key that works each answer out and redraws each oscillogram;
// the compact ones a table of the answers, for marking.
void DrawKeyPages(PdfDocument& document, const WorksheetRequest& request, const ClassSet& set) {
  if (request.per_page == 1) {
    DrawKey(document, request, set);
  } else {
    DrawKeyTables(document, request, set);
  }
}

}  // namespace

WorksheetFiles MakeWorksheet(const WorksheetRequest& request, bool key_apart,
                             const WorksheetProgress& progress) {
  const ClassSet set = DrawClassSet(request, kPrintScale);
  PdfDocument sheets(request.title, request.direction);
  CheckHeadersPrintable(sheets, request);
  CheckHeadersFit(sheets, request);
  DrawStudentPages(sheets, request, set, progress);
  WorksheetFiles files;
  if (key_apart) {
    PdfDocument key(KeyHeaderTitle(request), request.direction);
    DrawKeyPages(key, request, set);
    files.key = key.Finish();
  } else {
    DrawKeyPages(sheets, request, set);
  }
  files.sheets = sheets.Finish();
  if (progress) progress(set.size() + 1, set.size() + 1);
  return files;
}

}  // namespace morvane
