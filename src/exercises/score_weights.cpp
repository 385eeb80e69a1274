// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/score_weights.h"

namespace morvane {

// Writes half points as decimal text: 5 gives "2.5", 4 gives "2".
std::string PointsText(int halves) {
  return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

}  // namespace morvane
