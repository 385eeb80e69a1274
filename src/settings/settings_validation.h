// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"
#include "texts/language.h"

// The window's checks on the entry fields, applied to every channel's given values.

namespace morvane {

// One message per value the window would refuse, quoting the option and the value as typed and
// naming the rule, channel by channel in the order of the window's fields; empty when
// everything may be drawn; and one for two views of the screen given together (XY mode and
// the spectrum). `typed` holds how each value given in `settings` was typed.
std::vector<std::string> SettingsErrors(const Settings& settings, const TypedValues& typed,
                                        Language language = Language::en);

}  // namespace morvane
