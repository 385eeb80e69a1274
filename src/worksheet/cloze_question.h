// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <pugixml.hpp>

#include "texts/texts.h"
#include "worksheet/class_set.h"

// One exercise as a Moodle Cloze (embedded answers) question: its picture embedded in the text,
// the legends' rungs, each question with a box for each reading and the unit after it; in the
// general feedback, the worked answers, the values accepted and the command that redraws the
// picture.

namespace morvane {

struct ClozePlace {
  std::size_t variant;   // 1..
  std::size_t variants;  // in the set, for numbering them all as wide
};

// Appends <question type="cloze"> to `quiz`; `png` is the file that exercise.command writes.
void AppendClozeQuestion(pugi::xml_node quiz, Language language, ClozePlace place,
                         const SetExercise& exercise, std::span<const std::uint8_t> png);

}  // namespace morvane
