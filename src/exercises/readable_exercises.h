// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "exercises/class_levels.h"
#include "exercises/exercise.h"
#include "exercises/variant_random.h"

// Every exercise of a kind whose readings fall on whole or half divisions (whole ones only where
// the level says so) of the rungs the level reads (class_levels.h), and whose worked-out values
// (frequency, phase shift, duty cycle) have few digits and a tolerance within
// kWorstWorkedOutPercent of their answers (tolerances.h). What the questions do not ask (the
// waveform, a trace's height, the time base of an amplitude reading) is drawn at random, so that
// pictures vary beyond their answers.

namespace morvane {

std::vector<Exercise> ReadableExercises(ExerciseKind kind, VariantRandom& random,
                                        const LevelRules& rules = RulesOf({}));

}  // namespace morvane
