// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "exercises/class_levels.h"
#include "exercises/exercise.h"

// A series of exercises for a student practising alone, drawn so that a teacher can print its
// key: exercise i (from 1) of a series of `count` is variant i's exercise of kind
// kinds[(i - 1) mod kinds.size()] in the class set of `count` variants with the same seed, as
// morvane-worksheet --kinds ... --seed SEED --variants COUNT --level LEVEL draws it. Throws
// TooFewReadable (variant_draw.h) when a kind has fewer readable exercises than the series is
// long.

namespace morvane {

std::vector<Exercise> PracticeSeries(const std::vector<ExerciseKind>& kinds, std::size_t count,
                                     std::uint64_t seed, std::optional<ClassLevel> level = {});

}  // namespace morvane
