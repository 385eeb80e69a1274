// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "exercises/answers.h"
#include "exercises/exercise.h"
#include "texts/texts.h"

// What a student is told after a first wrong answer: how the value is read on this picture
// (which divisions to count, which rung to multiply by), never the value itself.

namespace morvane {

std::string ReadingHint(const Exercise& exercise, Quantity quantity, Language language);

}  // namespace morvane
