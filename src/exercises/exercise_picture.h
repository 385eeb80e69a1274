// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "settings/render_oscillogram.h"
#include "settings/settings.h"
#include "texts/texts.h"

// An exercise's oscillogram as every front end shows it: the same marks, the same command to
// redraw it, the same words for what it shows.

namespace morvane {

// Traces told apart without colour where there are several: schools photocopy in black and
// white, and colour alone says nothing to a colour-blind student.
TraceMarks ExerciseMarks(const Exercise& exercise);

// morvane-render's arguments that draw the picture again, without the program's name and the
// output: the settings' words, then "--marks" where ExerciseMarks asks for them.
std::vector<std::string> RedrawArguments(const Settings& settings, TraceMarks marks);

// A text alternative that names the channels drawn, never a value to be read off them.
std::string PictureDescription(const Exercise& exercise, Language language);

// The legends' rungs in words, one line each: "Voie 1 : 500 mV/div", then "Base de temps :
// 1 ms/div".
std::vector<std::string> LegendLines(const Exercise& exercise, Language language);

}  // namespace morvane
