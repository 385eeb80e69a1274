// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/quantity_text.h"

// A measured value as an instrument's readout shows it: four significant digits, the SI prefix
// from p to T that leaves one to three digits before the separator, a blank, then the unit:
// "4.000 V", "-200.0 mV", "1.234 kHz", "0.000 V". Beyond T or below p: "1.234E15 V".

namespace morvane {

std::string ReadingText(double value, Unit unit, char separator);

}  // namespace morvane
