// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texts/texts.h"

// The teacher's page's choices as its first paint shows them, in `language`: what the page's
// script would otherwise add once the module is there, which moved the whole form down.

namespace morvane {

// One row a kind, in the practice page's order: its box, its title and what it asks; the
// kinds a request draws when it names none are ticked, those drawn only when named are
// marked data-named.
std::string KindRowsHtml(Language language);

// One row a reading the teacher may ask of the picture: the usual kinds but the noise, which
// asks for a noisy signal the teacher cannot set apart from its reading. None ticked.
std::string OwnAskRowsHtml(Language language);

// One option a level, its name the value, its word capitalised as the page writes it.
std::string LevelOptionsHtml(Language language);

}  // namespace morvane
