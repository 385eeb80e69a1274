// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercises/wording.h"

// The word that names a request's language: "fr" or "en", in any case, blanks around it
// dropped. The one place that knows the languages' words.

namespace morvane {

std::optional<Language> ReadLanguageWord(std::string_view word);

// The words ReadLanguageWord takes, as a list: "fr, en".
std::string KnownLanguageWords();

}  // namespace morvane
