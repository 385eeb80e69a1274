// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/variant_draw.h"

#include <optional>
#include <set>
#include <string>

#include "exercises/answers.h"
#include "exercises/readable_exercises.h"
#include "exercises/variant_random.h"

namespace morvane {

// Draws one list of exercises per kind, shuffled and stripped of repeated answers, then deals them
// out across the variants. DrawVariants and MostVariants share both steps: DistinctExercises
// builds the lists and Fewest finds the shortest. DrawVariants compares that length with the count
// asked for before dealing, while MostVariants returns it as the limit.
TooFewReadable::TooFewReadable(ExerciseKind kind, std::size_t readable)
    : std::runtime_error("only " + std::to_string(readable) + " readable exercises"),
      kind_(kind),
      readable_(readable) {}

namespace {

// Each kind's exercises with different answers, in the order the set takes them: the kinds draw
// from one generator in turn, so a kind's draw depends on the kinds before it.
std::vector<std::vector<Exercise>> DistinctExercises(const std::vector<ExerciseKind>& kinds,
                                                     std::uint64_t seed,
                                                     std::optional<ClassLevel> level) {
  VariantRandom random(seed);
  std::vector<std::vector<Exercise>> distinct;
  for (const ExerciseKind kind : kinds) {
    std::vector<Exercise> readable = ReadableExercises(kind, random, RulesOf(level));
    random.Shuffle(readable);
    std::set<std::vector<Answer>> drawn;
    std::vector<Exercise>& taken = distinct.emplace_back();
    for (const Exercise& exercise : readable) {
      // The first exercise in shuffled order keeps its answers' place; a later one with equal
      // answers fails the insert and is dropped.
      if (drawn.insert(Answers(exercise)).second) taken.push_back(exercise);
    }
  }
  return distinct;
}

// Of the kinds, the one with fewest: its number is the set's real limit.
std::optional<TooFewReadable> Fewest(const std::vector<ExerciseKind>& kinds,
                                     const std::vector<std::vector<Exercise>>& distinct) {
  std::optional<TooFewReadable> fewest;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    // Strictly fewer, so a tie keeps the earlier kind: sizes 7, 4, 4 report the second kind with
    // 4.
    if (!fewest || distinct[k].size() < fewest->Readable())
      fewest.emplace(kinds[k], distinct[k].size());
  }
  return fewest;
}

}  // namespace

std::vector<std::vector<Exercise>> DrawVariants(const std::vector<ExerciseKind>& kinds,
                                                std::size_t count, std::uint64_t seed,
                                                std::optional<ClassLevel> level) {
  const std::vector<std::vector<Exercise>> distinct = DistinctExercises(kinds, seed, level);
  const std::optional<TooFewReadable> fewest = Fewest(kinds, distinct);
  // This check keeps exercises[v] below in range. With no kinds there is nothing to compare, and
  // the result is `count` empty variants.
  if (fewest && fewest->Readable() < count) throw *fewest;
  std::vector<std::vector<Exercise>> variants(count);
  for (const std::vector<Exercise>& exercises : distinct) {
    // Turns lists by kind into lists by variant: variant 0 gets the first exercise of every kind,
    // in the order of `kinds`.
    for (std::size_t v = 0; v < count; ++v) variants[v].push_back(exercises[v]);
  }
  return variants;
}

std::optional<TooFewReadable> MostVariants(const std::vector<ExerciseKind>& kinds,
                                           std::uint64_t seed, std::optional<ClassLevel> level) {
  return Fewest(kinds, DistinctExercises(kinds, seed, level));
}

}  // namespace morvane
