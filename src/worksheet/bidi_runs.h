// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "texts/text_direction.h"

// A line cut into runs of one direction, in the order they are shown from left to right: the
// Unicode bidirectional algorithm with the paragraph's direction. In a right-to-left paragraph,
// as physics textbooks in right-to-left languages print them, every stretch of Latin letters
// and numbers with what stands between them ("T = 2,5 ms", "2 V/div", "−1,5 V") is kept as one
// left-to-right run, where the algorithm alone would show "ms 2,5 = T".

namespace morvane {

struct BidiRun {
  std::size_t begin;  // bytes of the line's UTF-8, in reading order
  std::size_t end;
  bool right_to_left;
};

// `line` is valid UTF-8 holding no line break.
std::vector<BidiRun> VisualRuns(std::string_view line, TextDirection paragraph);

}  // namespace morvane
