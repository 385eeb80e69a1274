// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/key_text.h"

#include <regex>
#include <sstream>

namespace morvane {

namespace {

// Each pattern takes the French or the English wording and must match the whole line, so ReadKey
// needs no language.
const std::regex kVariantLine("(?:Variante|Variant) ([0-9]+)");
const std::regex kExerciseLine("(?:Exercice [0-9]+ : |Exercise [0-9]+: )(.+)");
const std::regex kAcceptedLine("(?:Réponses acceptées : |Answers accepted: )(.+)");
const std::regex kCommandIntroduction("Le même oscillogramme :|The same oscillogram:");

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

}  // namespace

std::vector<KeyExercise> ReadKey(const std::string& text) {
  std::vector<KeyExercise> exercises;
  std::istringstream lines(text);
  int variant = 0;
  enum { Outside, Answers, Command } state = Outside;
  std::string command;
  for (std::string line; std::getline(lines, line);) {
    // Tested before the patterns, so a command's lines are never taken for headings or answers.
    // The first line without a final backslash ends it, even an empty one.
    if (state == Command) {
      const bool continued = line.ends_with("\\");
      // "a \" then "b" gives " a  b", which Words splits into "a" and "b".
      command += " " + line.substr(0, line.size() - (continued ? 1 : 0));
      if (!continued) {
        exercises.back().command = Words(command);
        command.clear();
        state = Outside;
      }
    } else if (std::smatch match; std::regex_match(line, match, kVariantLine)) {
      // Holds for every exercise until the next such line.
      variant = std::stoi(match[1]);
    } else if (std::regex_match(line, match, kExerciseLine)) {
      exercises.push_back({variant, match[1], {}, {}, {}});
      state = Answers;
    } else if (state == Answers && std::regex_match(line, match, kAcceptedLine)) {
      exercises.back().accepted = match[1];
    } else if (state == Answers && std::regex_match(line, kCommandIntroduction)) {
      state = Command;
    } else if (state == Answers && !line.empty()) {
      // Comes last, since it takes any line that is not empty.
      exercises.back().answers.push_back(line);
    }
  }
  // Text that ends on a backslash leaves the last exercise's command empty.
  return exercises;
}

}  // namespace morvane
