// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "settings/settings.h"

// The options that say what is drawn, in the words of morvane-render's command line: ch1 to ch4
// ("sine,f=1kHz,vpp=2V,gain=500mV"), timebase ("2ms"), grid ("1", "2" or "off"), trace
// ("lines:2"), trigger ("ch1,level=1V,slope=rising,mode=auto"), math ("1-2,gain=1V"), xy
// ("1,2") and seed (whole seconds). The page's link carries the same words.

namespace morvane {

// `name` without dashes: "ch1", "timebase", "grid", "trace", "trigger", "math", "xy" or "seed".
bool IsSettingsOption(std::string_view name);

// Reads one option's value into `settings`, and how each entry value was typed into `typed`.
// `written` is the option as the user wrote it ("--ch1" on a command line, "ch1" in a link):
// the messages quote it. Throws UsageError for a value that cannot be read, or a name that
// IsSettingsOption refuses; the ranges are checked apart (settings_validation.h).
void ApplySettingsOption(Settings& settings, TypedValues& typed, std::string_view name,
                         std::string_view written, std::string_view value);

}  // namespace morvane
