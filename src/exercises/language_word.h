// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "texts/language.h"

// The word that names a request's language: a code of the language table ("fr", "en"), in any
// case, blanks around it dropped.

namespace morvane {

std::optional<Language> ReadLanguageWord(std::string_view word);

// The words ReadLanguageWord takes, in the table's order: "fr, en".
std::string KnownLanguageWords();

}  // namespace morvane
