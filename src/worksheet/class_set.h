// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "settings/render_oscillogram.h"
#include "settings/settings.h"
#include "worksheet/worksheet_request.h"

// A class set as the pages and the question bank show it: per variant, its exercises with the
// settings their oscillograms are drawn from and the command that redraws each one.

namespace morvane {

struct SetExercise {
  Exercise exercise;
  Settings settings;
  // Traces told apart without colour where there are several: schools photocopy in black and
  // white.
  TraceMarks marks;
  std::vector<std::string> command;  // "morvane-render" and its arguments
  std::string picture;               // the file the command writes: "v07-2.png"
  bool own = false;                  // a reading of the teacher's own picture
};

using ClassSet = std::vector<std::vector<SetExercise>>;

// "07": variant 7 of 35, numbered as wide as the set's last.
std::string VariantNumber(std::size_t variant, std::size_t variants);

// "Lecture d'oscillogrammes — 1re S2": the title, then the class's name where there is one.
std::string SetTitle(const WorksheetRequest& request);

// The title of the exercise's kind, or of the reading of the teacher's own picture.
std::string SetExerciseTitle(const SetExercise& exercise, Language language);

// The variants `request` asks for, each picture's command drawing it `scale` times enlarged into
// "v07-2.png" (variant 7's second exercise, numbered as wide as the set needs). Throws
// TooFewReadable (variant_draw.h) when a kind has fewer readable exercises than variants.
ClassSet DrawClassSet(const WorksheetRequest& request, int scale);

}  // namespace morvane
