// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The key as pdftotext reads it back: each exercise's title, answer lines, the ranges accepted
// and the command.

namespace morvane {

struct KeyExercise {
  int variant;
  std::string title;                 // "Période et fréquence"
  std::vector<std::string> answers;  // "T = 4 div × 1 ms/div = 4 ms", ...
  std::string accepted;              // "T = 4 ± 0,2 ms ; f = 250 ± 13,9 Hz"
  std::vector<std::string> command;  // "morvane-render", "--ch1", ...
};

// `text` is pdftotext's output from the key's first page on.
std::vector<KeyExercise> ReadKey(const std::string& text);

}  // namespace morvane
