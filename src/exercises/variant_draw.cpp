// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/variant_draw.h"

#include <optional>
#include <set>
#include <string>

#include "exercises/answers.h"
#include "exercises/readable_exercises.h"
#include "exercises/variant_random.h"

namespace morvane {

// Deals one exercise of each kind to every variant from a shuffled list, skipping repeated
// answers, and reports the scarcest kind by exception when a kind runs short.
TooFewReadable::TooFewReadable(ExerciseKind kind, std::size_t readable)
    : std::runtime_error("only " + std::to_string(readable) + " readable exercises"),
      kind_(kind),
      readable_(readable) {}

std::vector<std::vector<Exercise>> DrawVariants(const std::vector<ExerciseKind>& kinds,
                                                std::size_t count, std::uint64_t seed) {
  VariantRandom random(seed);
  std::vector<std::vector<Exercise>> variants(count);
  // Of the kinds with too few, the one with fewest: its number is the set's real limit.
  std::optional<TooFewReadable> fewest;
  for (const ExerciseKind kind : kinds) {
    // One generator serves all kinds in turn, so the order of `kinds` also affects the draw.
    std::vector<Exercise> readable = ReadableExercises(kind, random);
    random.Shuffle(readable);
    std::set<std::vector<Answer>> drawn;
    std::size_t v = 0;
    for (const Exercise& exercise : readable) {
      // Exercises that differ only in what is not asked have equal answers; the first in shuffled
      // order is kept.
      if (!drawn.insert(Answers(exercise)).second) continue;
      // The loop goes on after the variants are full.
      if (v < count) variants[v++].push_back(exercise);
    }
    // On a tie the earlier kind stays.
    if (drawn.size() < count && (!fewest || drawn.size() < fewest->Readable()))
      fewest.emplace(kind, drawn.size());
  }
  if (fewest) throw *fewest;
  return variants;
}

}  // namespace morvane
