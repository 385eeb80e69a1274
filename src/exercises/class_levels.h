// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "exercises/exercise.h"
#include "texts/texts.h"

// The levels a class may be drawn for, one row each (kLevels, class_levels.cpp): the rungs of
// the time base and the sensitivity its pictures use, whether its readings may fall on half
// divisions, and the kinds it is offered. A request without a level draws as Terminale does.

namespace morvane {

enum class ClassLevel { Seconde, Premiere, Terminale, Bts };

inline constexpr ClassLevel kAllLevels[] = {ClassLevel::Seconde, ClassLevel::Premiere,
                                            ClassLevel::Terminale, ClassLevel::Bts};

struct LevelRules {
  ClassLevel level;
  // The time base's and the sensitivity's rungs, first and last, as the legends write them.
  std::string_view fastest_time_base, slowest_time_base;
  std::string_view finest_gain, coarsest_gain;
  bool half_divisions;                        // otherwise every reading falls on a whole division
  std::span<const ExerciseKind> kinds;        // a request's kinds when it names none
  std::span<const ExerciseKind> named_kinds;  // offered too, where a request names them
};

// The row of `level`; Terminale's for none.
const LevelRules& RulesOf(std::optional<ClassLevel> level);

bool Offers(std::optional<ClassLevel> level, ExerciseKind kind);

// The first level that offers `kind`.
ClassLevel FirstLevelOffering(ExerciseKind kind);

// "seconde", "premiere", "terminale", "bts": the name the page's link writes.
std::string_view LevelName(ClassLevel level);

// The first name a message gives for the level in `language`: "première", "grade 11".
std::string_view LevelWord(ClassLevel level, Language language);

// Every level's first name in `language`, as a list: "seconde, première, terminale, BTS".
std::string KnownLevelWords(Language language);

// Any name of the table, in either language, compared as WordKey compares words.
std::optional<ClassLevel> ParseLevel(std::string_view name);

}  // namespace morvane
