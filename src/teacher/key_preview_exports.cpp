// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page's preview of the key: the first variant's rows, as the key writes them, from
// the same draw as the files'.

#include <emscripten.h>

#include <ctime>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise_texts.h"
#include "worksheet/class_set.h"
#include "worksheet/worksheet_options.h"

namespace {

std::string preview;

// Each exercise of the first variant as a block of lines: its kind's title, then its key's rows;
// an empty line between blocks.
std::string FirstVariantKey(const morvane::WorksheetRequest& request) {
  const morvane::ClassSet set = morvane::DrawClassSet(request, 1);
  std::string text;
  for (const morvane::SetExercise& exercise : set.front()) {
    if (!text.empty()) text += "\n";
    text += morvane::KindTitle(exercise.exercise.kind, request.language) + "\n";
    for (const std::string& line : morvane::KeyLines(exercise.exercise, request.language)) {
      text += line + "\n";
    }
  }
  return text;
}

}  // namespace

extern "C" {

// The first variant's key for morvane-worksheet's option words (without -o), or "" where the
// words are refused or the set cannot be drawn.
EMSCRIPTEN_KEEPALIVE const char* morvane_teacher_key_preview(int count, const char* const* words) {
  std::vector<std::string_view> read(words, words + count);
  read.insert(read.end(), {"-o", "preview.pdf"});
  try {
    preview = FirstVariantKey(morvane::ParseWorksheetOptions(read, std::time(nullptr)).request);
  } catch (const std::exception&) {
    preview.clear();  // the downloads say why
  }
  return preview.c_str();
}

}  // extern "C"
