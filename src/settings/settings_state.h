// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings.h"

// Settings to and from the instrument state, value for value.

namespace morvane {

// Puts every value given in `settings` into the state exactly as given, leaving the others;
// derives nothing (FillLaddersAndDerive does) and takes no last-valid copies.
void PutSettingsInForce(const Settings& settings);

// Every setting of the state, all given; the seed is the clock's, not the state's, and is left
// unset.
Settings SettingsInForce();

}  // namespace morvane
