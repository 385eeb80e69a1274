// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rungs of the two ladders as a command line writes them: a value with its unit, which must be
// a rung ("500 mV", "2ms", "2 ms/div", "0.5V"), or an index for scripts ("#18"). A bare number
// is refused: "1" would be 1 V to some and rung 1 to others.

namespace morvane {

enum class Ladder { TimeBase, Sensitivity };

enum class RungStatus {
  Read,
  BareNumber,    // a number without its unit
  BetweenRungs,  // a value with its unit that is no rung, or beyond the ladder
  NoSuchIndex,   // "#N" beyond the ladder
  WrongUnit,     // a number with another unit
  NotARung,      // anything else
};

struct RungReading {
  RungStatus status;
  int index = -1;              // Read: the rung; BareNumber: the rung nearest to it in the unit
  std::vector<int> near = {};  // BareNumber, BetweenRungs: the rungs to suggest, in ladder order
};

RungReading ReadRung(std::string_view text, Ladder ladder);

// The rung's label without its blank ("500mV", "5µs"), which ReadRung reads back.
std::string RungText(Ladder ladder, int index);

int RungCount(Ladder ladder);

}  // namespace morvane
