// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/class_levels.h"
#include "exercises/exercise.h"
#include "exercises/tolerances.h"
#include "model/clock_seconds.h"
#include "render/canvas.h"
#include "settings/settings.h"
#include "texts/texts.h"

// The practice page's series as the page shows it: the link's kinds, length and seed read, the
// exercises drawn, and their texts, pictures and answers' checks handed over as JSON.

namespace morvane {

struct LinkedSeries {
  std::vector<ExerciseKind> kinds;
  ClockSeconds seed;
  std::optional<ClassLevel> level;
  ReadingTolerance tolerance;  // what the answers' checks accept
  std::vector<Exercise> exercises;
  // The teacher's own readings come first, all of this one picture; none without them.
  std::optional<Settings> own_picture = {};
  std::size_t own_count = 0;
};

// The series a link's query asks for ("kinds=period,phase&n=10&seed=42&lang=fr&level=premiere
// &tolerance=0.5", its other
// words left alone), read by the class's request reader (exercises/class_request.h) as the
// practice page's link: `now` is the seed where none is given, and `language` the messages'
// where the query has no lang. Throws RequestError.
LinkedSeries ReadPracticeSeries(std::string_view query, ClockSeconds now, Language language);

// What the chooser's count may be for the kinds and seed of `query`, as the reader checks it:
// {"least":1, "most":N, "usual":10}; every kind's where the query names none.
std::string CountsJson(std::string_view query, ClockSeconds now, Language language);

// {"seed":..., "kinds":["period",...], "level":"seconde" (or null), "tolerance":"0.5" (small
// ticks), "exercises":[{"title", "description", "legends", "questions":[{"text", "symbol",
// "unit", "choice"}]}...]}; "choice" is "lead" for the question that also asks which channel
// leads, "slope" for the one that asks which slope, null for the others.
std::string SeriesJson(const LinkedSeries& series, Language language);

// The choices the pages offer before a series, with what each asks, and whether a series
// draws it only where it is named (exercise_kinds.h):
// [{"name":"period","title":"...","asks":["question",...],"named":false}...].
std::string KindsJson(Language language);

// The levels the chooser offers, with the one the query's level word names (null for none or
// a word the request refuses): {"chosen":"seconde", "levels":[{"name":"seconde",
// "title":"seconde", "kinds":["period",...]}...]}.
std::string LevelsJson(std::string_view query, Language language);

// {"verdict":"right"|"wrong"|"unread", "reason", "hint", "worked"}: the check of what was typed
// into box `box` (from 0) of exercise `exercise` within `tolerance`, with `chosen` the option
// chosen beside it (0 for none) where the box asks for one. The hint and the worked answer come
// with every check; the page decides when to show them.
std::string CheckJson(const Exercise& exercise, std::size_t box, std::string_view typed, int chosen,
                      Language language, ReadingTolerance tolerance);

Canvas PracticePicture(const Exercise& exercise, ClockSeconds seed);

// Exercise `index`'s picture: the teacher's own, or the drawn exercise's.
Canvas SeriesPicture(const LinkedSeries& series, std::size_t index);

}  // namespace morvane
