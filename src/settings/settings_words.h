// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "model/entry_fields.h"
#include "settings/settings.h"

// Settings written as morvane-render's options (settings_options.h), so that reading the words
// back gives the very same values.

namespace morvane {

struct SettingWord {
  std::string name;  // without dashes: "ch1", "timebase", "grid", "trace", "seed"
  std::string value;
  bool operator==(const SettingWord&) const = default;
};

// Every value given in `settings`: each channel that has one ("sine,f=200Hz,vpp=4V,...,
// gain=1V", the waveform first, the entry fields in their order, the sensitivity last), then
// the time base, the grid, the trace, the trigger, the math channel, XY mode and the seed.
std::vector<SettingWord> SettingsWords(const Settings& settings);

// The same words as morvane-render's arguments: "--ch1" "sine,f=200Hz,..." ... "--seed" "N".
std::vector<std::string> SettingsArguments(const Settings& settings);

// One entry field's item of a channel group: the key, then the shortest text that reads back
// to the very double, with its unit ("f=12.5kHz", "phase=-45°").
std::string EntryItem(EntryField field, double value);

}  // namespace morvane
