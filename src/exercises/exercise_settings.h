// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/exercise.h"
#include "model/clock_seconds.h"
#include "settings/settings.h"

// The settings an exercise's oscillogram is drawn from: its traces on channels 1 and 2 (channel 2
// off when it has one trace), the time base, and the noise's seed. The answers are worked out
// from the same divisions and rungs, so the picture shows them exactly.

namespace morvane {

Settings ExerciseSettings(const Exercise& exercise, ClockSeconds seed);

}  // namespace morvane
