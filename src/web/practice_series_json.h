// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise.h"
#include "model/clock_seconds.h"
#include "render/canvas.h"
#include "texts/texts.h"

// The practice page's series as the page shows it: the link's kinds, length and seed read, the
// exercises drawn, and their texts, pictures and answers' checks handed over as JSON.

namespace morvane {

struct LinkedSeries {
  std::vector<ExerciseKind> kinds;
  ClockSeconds seed;
  std::vector<Exercise> exercises;
};

// A link's series: `kinds` as "period,phase" (KindName's or French names), `count` and `seed`
// as whole numbers; an empty `count` is 10 and an empty `seed` is `now`. Throws
// std::invalid_argument with a sentence for the student in `language` for anything else.
LinkedSeries ReadPracticeSeries(std::string_view kinds, std::string_view count,
                                std::string_view seed, ClockSeconds now, Language language);

// {"seed":..., "kinds":["period",...], "exercises":[{"title", "description", "legends",
// "questions":[{"text", "symbol", "unit", "lead"}]}...]}; "lead" marks the question that also
// asks which channel leads.
std::string SeriesJson(const LinkedSeries& series, Language language);

// The choices the page offers before a series: [{"name":"period","title":"..."}...].
std::string KindsJson(Language language);

// {"verdict":"right"|"wrong"|"unread", "reason", "hint", "worked"}: the check of what was typed
// into box `box` (from 0) of exercise `exercise`, with `lead` the channel chosen as leading
// (0 for none) where the box asks for it. The hint and the worked answer come with every
// check; the page decides when to show them.
std::string CheckJson(const Exercise& exercise, std::size_t box, std::string_view typed, int lead,
                      Language language);

Canvas PracticePicture(const Exercise& exercise, ClockSeconds seed);

}  // namespace morvane
