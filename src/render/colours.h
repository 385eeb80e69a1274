// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Colours as 0xRRGGBB, named as the toolkit names them.

namespace morvane {

using Colour = std::uint32_t;

inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clRed = 0xFF0000;
inline constexpr Colour clBlue = 0x0000FF;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clPurple = 0x800080;
inline constexpr Colour clTeal = 0x008080;

// The math channel's colour: its trace, marker and legend; none of the channels' own.
inline constexpr Colour kMathColour = clTeal;

// The colour of channel ch (1..4): its trace, marker, legend and entry fields.
constexpr Colour ChannelColour(int ch) {
  constexpr Colour kColours[] = {clBlack, clRed, clBlue, clGreen, clPurple};
  return kColours[ch];
}

constexpr int RedOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>(c & 0xFF); }

}  // namespace morvane
