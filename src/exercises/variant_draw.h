// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "exercises/class_levels.h"
#include "exercises/exercise.h"

// A class set: one exercise of each asked kind per variant, no two variants with the same answers
// to any exercise, so that a neighbour's sheet does not help.

namespace morvane {

// Fewer readable exercises of a kind than variants asked for.
class TooFewReadable : public std::runtime_error {
public:
  TooFewReadable(ExerciseKind kind, std::size_t readable);
  ExerciseKind Kind() const { return kind_; }
  std::size_t Readable() const { return readable_; }

private:
  ExerciseKind kind_;
  std::size_t readable_;
};

// variants[v][k] is variant v + 1's exercise of kinds[k]. The same arguments give the same set.
// Throws TooFewReadable for the kind with the fewest when some have too few. The exercises are
// those of `level` (class_levels.h); a kind it does not offer is drawn all the same.
std::vector<std::vector<Exercise>> DrawVariants(const std::vector<ExerciseKind>& kinds,
                                                std::size_t count, std::uint64_t seed,
                                                std::optional<ClassLevel> level = {});

// The kind with the fewest exercises of different answers, and their number: the most
// variants DrawVariants gives for these kinds and seed. Nothing for no kinds.
std::optional<TooFewReadable> MostVariants(const std::vector<ExerciseKind>& kinds,
                                           std::uint64_t seed,
                                           std::optional<ClassLevel> level = {});

}  // namespace morvane
