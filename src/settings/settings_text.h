// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "texts/language.h"

// A picture's settings written as morvane-render's option words in one text, as a teacher types
// them: "--ch1 sine,f=1kHz,vpp=2V,gain=500mV --timebase 200us". Blanks part the words; only the
// options that say what is drawn (settings_options.h) are taken.

namespace morvane {

struct SettingsReading {
  Settings settings;
  // morvane-render's message for the first option that cannot be read, or one for each value
  // the window refuses; the settings are then not to be used.
  std::vector<std::string> errors;
};

SettingsReading ReadSettingsText(std::string_view text, Language language = Language::en);

}  // namespace morvane
