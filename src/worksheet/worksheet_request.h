// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "exercises/class_levels.h"
#include "exercises/class_request.h"
#include "exercises/exercise.h"
#include "exercises/tolerances.h"
#include "model/clock_seconds.h"
#include "texts/texts.h"

// What a teacher asks of morvane-worksheet.

namespace morvane {

struct WorksheetRequest {
  std::vector<ExerciseKind> kinds;
  std::size_t variants;
  ClockSeconds seed;  // draws the variants and seeds every picture's noise
  Language language;
  std::string title;
  std::string class_name;                // may be empty
  std::size_t per_page;                  // exercises on a student's page: 1, 2 or 3
  ReadingTolerance tolerance = {};       // what the key and the bank accept
  std::optional<ClassLevel> level = {};  // the rungs, divisions and kinds drawn; none: Terminale's
  std::optional<unsigned> mastery = {};  // the percent a platform's attempt passes with
  std::optional<OwnRequest> own = {};    // the teacher's own exercise, alone or first
  // The pages' direction, the language's once a language reads right to left.
  TextDirection direction = TextDirection::LeftToRight;
};

}  // namespace morvane
