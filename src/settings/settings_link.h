// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/clock_seconds.h"
#include "settings/query_words.h"
#include "settings/settings.h"
#include "settings/settings_text.h"
#include "texts/language.h"

// A picture's settings as a URL's query of morvane-render's option words, one name=value pair
// each ("ch1=sine,f=200Hz,...&timebase=1ms&grid=1&seed=1700000000"), percent-encoded where a
// URL needs it: the window's page's link, read by every front end that takes one.

namespace morvane {

struct SettingsLinkReading {
  Settings settings;                 // every value the words give; the seed apart
  std::optional<ClockSeconds> seed;  // a good seed=N, even beside bad words
  // morvane-render's message for each word that cannot be read or holds a value the window
  // refuses, in English; the settings are then not to be used.
  std::vector<std::string> errors;
};

// The reader's own words beside the settings' ("lang", "measure"): given each word that is no
// setting, in the query's order; it returns false for a word it does not know either, which is
// then an unknown setting.
using LinkWordReader = std::function<bool(const QueryWord& word, std::vector<std::string>& errors)>;

// `query`: the URL's search string without its '?'.
SettingsLinkReading ReadSettingsLink(std::string_view query, const LinkWordReader& own_word);

// A word's value as a link writes it: letters, digits and "-._~,:=" as they are, the rest
// percent-encoded.
std::string EncodedLinkValue(std::string_view text);

// A picture's settings as a teacher pastes them: morvane-render's option words in one text (they
// start with a dash, read by ReadSettingsText in `language`), or else the window's page's link,
// whole or its query alone, whose page words (its language, its measurements) say nothing of the
// picture; the link's seed is the picture's.
SettingsReading ReadPictureText(std::string_view text, Language language);

// Every setting given in `settings`, then the seed.
std::string WriteSettingsLink(const Settings& settings, ClockSeconds seed);

}  // namespace morvane
