// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/clock_seconds.h"
#include "settings/settings.h"
#include "texts/language.h"

// The page's link: a URL's query of morvane-render's option words, one name=value pair each
// ("ch1=sine,f=200Hz,...&timebase=1ms&grid=1&trace=lines:1&seed=1700000000"), percent-encoded
// where a URL needs it, and the page's own words: its language, lang=CODE of the language
// table, and measure=1 for the measurements panel beside the picture.

namespace morvane {

struct LinkReading {
  Settings settings;                 // every value the words give; the seed apart
  std::optional<ClockSeconds> seed;  // a good seed=N, even beside bad words
  // A good lang word, even beside bad words: the language it names, and the window's, English
  // for lang=en and French for any other, which the window does not speak.
  std::optional<Language> named_language;
  Language language = Language::fr;
  bool measurements = false;  // a good measure=1, even beside bad words
  // morvane-render's message for each word that cannot be read or holds a value the window
  // refuses; the settings are then not to be used.
  std::vector<std::string> errors;
};

// `query`: the URL's search string without its '?'.
LinkReading ReadLink(std::string_view query);

// The message box's text for a link's errors: in `language`, the page's, around
// morvane-render's reasons in its words, which quote the link as data. The first few reasons
// only, then how many more: a link cannot make the box as long as it likes.
std::string LinkErrorText(const std::vector<std::string>& errors, Language language);

// Every setting given in `settings`, then the seed, then lang=CODE for any language but French
// (the start-up's, which goes without saying), then measure=1 while the measurements are shown.
std::string WriteLink(const Settings& settings, ClockSeconds seed, Language language,
                      bool measurements = false);

}  // namespace morvane
