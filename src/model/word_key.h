// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A typed word as the programs compare it with the words they accept: the text as meant
// (meant_text.h), the blanks around it dropped and those within it one space each, ASCII
// letters in lower case, and the accents of Latin letters left out, so that "Période",
// "periode", "pe\u0301riode" and " rapport  cyclique " match "période" and "rapport cyclique".

namespace morvane {

std::string WordKey(std::string_view text);

// The blanks around an item of a list: spaces and tabs, once no-break spaces are spaces.
std::string_view WithoutBlanks(std::string_view text);

}  // namespace morvane
