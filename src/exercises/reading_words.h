// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercises/exercise.h"
#include "texts/language.h"

// The words a teacher asks readings of their own picture by: a kind's name, or one of the
// readings it asks ("frequency" asks the period's exercise, "maximum" the amplitude's, "time
// shift" the phase shift's), in French or English, compared as WordKey compares them.

namespace morvane {

std::optional<ExerciseKind> ParseReadingWord(std::string_view word);

// The readings' words for messages: French for French, English for every other language.
std::string KnownReadingWords(Language language);

}  // namespace morvane
