// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The words of the oscilloscope's further controls, in any case: couplings (dc, ac, gnd),
// trigger slopes (rising, falling) and modes (auto, normal).

namespace morvane {

std::optional<int> ReadCouplingWord(std::string_view word);
std::string_view CouplingWord(int couplage);

// True for a falling slope.
std::optional<bool> ReadSlopeWord(std::string_view word);
std::string_view SlopeWord(bool falling);

// True for the normal mode.
std::optional<bool> ReadModeWord(std::string_view word);
std::string_view ModeWord(bool normal);

}  // namespace morvane
