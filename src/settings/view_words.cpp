// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/view_words.h"

#include <string>

#include "model/instrument_state.h"
#include "model/lower_case.h"

namespace morvane {

// Translates the controls' words to state values and back. The readers fold case first and return
// nullopt for an unknown word, leaving the refusal to the caller. The writers return lower-case
// literals, which the readers accept.
std::optional<int> ReadCouplingWord(std::string_view word) {
  const std::string folded = LowerCase(word);
  if (folded == "dc") return CouplageDC;
  if (folded == "ac") return CouplageAC;
  if (folded == "gnd") return CouplageMasse;
  return std::nullopt;
}

// Any value other than the AC and ground couplings is written as "dc".
std::string_view CouplingWord(int couplage) {
  if (couplage == CouplageAC) return "ac";
  if (couplage == CouplageMasse) return "gnd";
  return "dc";
}

// Rising reads as false, so callers must test has_value() to detect an unreadable word.
std::optional<bool> ReadSlopeWord(std::string_view word) {
  const std::string folded = LowerCase(word);
  if (folded == "rising") return false;
  if (folded == "falling") return true;
  return std::nullopt;
}

std::string_view SlopeWord(bool falling) { return falling ? "falling" : "rising"; }

std::optional<bool> ReadModeWord(std::string_view word) {
  const std::string folded = LowerCase(word);
  if (folded == "auto") return false;
  if (folded == "normal") return true;
  return std::nullopt;
}

std::string_view ModeWord(bool normal) { return normal ? "normal" : "auto"; }

}  // namespace morvane
