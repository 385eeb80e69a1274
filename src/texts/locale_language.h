// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "texts/language.h"

// The language of a command-line program, from the locale as a Debian program reads it.

namespace morvane {

// "fr_FR.UTF-8", "fr", "pt_BR@euro": the table's language of that code with its country, or
// else of its language alone; English for any other, "C" and "POSIX" included.
Language LanguageOfLocale(std::string_view locale);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as LanguageOfLocale
// reads it; English when none is.
Language LanguageOfEnvironment();

}  // namespace morvane
