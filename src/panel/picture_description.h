// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texts/language.h"

// The picture in words, for whoever cannot see it: each channel drawn with its waveform and
// the values that shape it, its sensitivity, then the time base. Read from the settings in
// force, so it says what the last redraw drew; the ladders must be filled.

namespace morvane {

// French: "Voie 1 : sinusoïde, 200 Hz, 4 V crête à crête, 1 V/div ; base de temps 1 ms/div";
// English: "Channel 1: sine, 200 Hz, 4 V peak to peak, 1 V/div; time base 1 ms/div".
std::string PictureDescription(Language language);

}  // namespace morvane
