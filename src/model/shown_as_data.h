// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text that comes from outside the program (a link's names and values, a command line's
// arguments, a file name, a title) as a message quotes it: as data that cannot pass for the
// message's own words. Controls, line and paragraph separators, direction and invisible marks,
// spaces other than U+0020 (a no-break space looks like a space and is none), noncharacters
// and bytes that are not UTF-8 are written as escapes ("\n", "\x00", "\u2028", "\u00a0"),
// and a text longer than `limit` characters is cut, ending with "…", so that no value can add
// lines to a message, end it early, reorder it or bury it.

namespace morvane {

inline constexpr std::size_t kShownLength = 60;

std::string ShownAsData(std::string_view text, std::size_t limit = kShownLength);

}  // namespace morvane
