// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "exercises/exercise_settings.h"
#include "exercises/variant_draw.h"
#include "export/scaled_picture.h"
#include "settings/render_oscillogram.h"
#include "settings/settings_words.h"
#include "settings/usage_error.h"
#include "worksheet/key_pages.h"
#include "worksheet/page_layout.h"
#include "worksheet/student_page.h"

namespace morvane {

namespace {

// Three times the screen's resolution, 288 pixels per inch: a laser printer's dots are finer
// than the pixels, and a page takes some 25 kB.
constexpr int kPrintScale = 3;

// "v07-2.png": variant 7's second exercise, numbered as wide as the set needs.
std::string PictureName(std::size_t variant, std::size_t exercise, std::size_t variants) {
  std::string number = std::to_string(variant);
  number.insert(0, std::to_string(variants).size() - number.size(), '0');
  return "v" + number + "-" + std::to_string(exercise) + ".png";
}

ClassSet CommandsFor(const std::vector<std::vector<Exercise>>& variants,
                     const WorksheetRequest& request) {
  ClassSet set;
  for (std::size_t v = 0; v < variants.size(); ++v) {
    std::vector<SetExercise>& exercises = set.emplace_back();
    for (std::size_t k = 0; k < variants[v].size(); ++k) {
      Settings settings = ExerciseSettings(variants[v][k], request.seed);
      std::vector<std::string> command = {"morvane-render"};
      for (std::string& argument : SettingsArguments(settings))
        command.push_back(std::move(argument));
      command.insert(command.end(), {"--scale", std::to_string(kPrintScale), "-o",
                                     PictureName(v + 1, k + 1, variants.size())});
      exercises.push_back({variants[v][k], std::move(settings), std::move(command)});
    }
  }
  return set;
}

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
      const Canvas oscillogram = RenderOscillogram(set[v][k].settings);
      DrawStudentPage(document, request, {v + 1, k + 1, set[v].size()}, set[v][k].exercise,
                      ScaledPicture(oscillogram, kPrintScale));
    }
  }
}

}  // namespace

WorksheetFiles MakeWorksheet(const WorksheetRequest& request, bool key_apart) {
  const ClassSet set = CommandsFor(
      DrawVariants(request.kinds, request.variants, static_cast<std::uint64_t>(request.seed)),
      request);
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
