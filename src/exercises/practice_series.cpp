// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/practice_series.h"

#include "exercises/variant_draw.h"

namespace morvane {

// Draws one variant an exercise and steps through the kinds in turn: with three kinds, variants 0
// to 3 give kinds 0, 1, 2, 0. `kinds` must not be empty.
std::vector<Exercise> PracticeSeries(const std::vector<ExerciseKind>& kinds, std::size_t count,
                                     std::uint64_t seed, std::optional<ClassLevel> level) {
  const std::vector<std::vector<Exercise>> variants = DrawVariants(kinds, count, seed, level);
  std::vector<Exercise> series;
  for (std::size_t i = 0; i < variants.size(); ++i) series.push_back(variants[i][i % kinds.size()]);
  return series;
}

}  // namespace morvane
