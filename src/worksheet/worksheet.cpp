// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet.h"

#include "export/scaled_picture.h"
#include "settings/render_oscillogram.h"
#include "settings/usage_error.h"
#include "worksheet/class_set.h"
#include "worksheet/key_pages.h"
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
    throw UsageError(
        "the title and the class name do not fit on one line of the page's header;"
        " shorten them");
  }
}

void DrawStudentPages(PdfDocument& document, const WorksheetRequest& request, const ClassSet& set) {
  for (std::size_t v = 0; v < set.size(); ++v) {
    for (std::size_t k = 0; k < set[v].size(); ++k) {
      const Canvas oscillogram = RenderOscillogram(set[v][k].settings, set[v][k].marks);
      DrawStudentPage(document, request, {v + 1, k + 1, set[v].size()}, set[v][k].exercise,
                      ScaledPicture(oscillogram, kPrintScale));
    }
  }
}

}  // namespace

WorksheetFiles MakeWorksheet(const WorksheetRequest& request, bool key_apart) {
  const ClassSet set = DrawClassSet(request, kPrintScale);
  PdfDocument sheets(request.title);
  CheckHeadersFit(sheets, request);
  DrawStudentPages(sheets, request, set);
  WorksheetFiles files;
  if (key_apart) {
    PdfDocument key(KeyHeaderTitle(request));
    DrawKey(key, request, set);
    files.key = key.Finish();
  } else {
    DrawKey(sheets, request, set);
  }
  files.sheets = sheets.Finish();
  return files;
}

}  // namespace morvane
