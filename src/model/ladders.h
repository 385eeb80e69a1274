// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The two 1-2-5 ladders of the oscilloscope: time base (s/div) and sensitivity (V/div).
// Empty until filled once, during the creation of the main window.

namespace morvane {

inline constexpr int kBasedetempsRungs = 34;
inline constexpr int kGainRungs = 27;

extern std::array<double, kBasedetempsRungs> ValeursBasedetemps;
extern std::array<std::string_view, kBasedetempsRungs> LibellesBasedetemps;
extern std::array<double, kGainRungs> ValeursGain;
extern std::array<std::string_view, kGainRungs> LibellesGain;

// Labels are UTF-8; the micro sign is U+00B5.
void FillBasedetempsValues();
void FillBasedetempsLabels();
void FillGainValues();
void FillGainLabels();

// Back to the empty state of program load.
void ClearLadders();

}  // namespace morvane
