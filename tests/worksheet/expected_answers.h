// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The key's answer lines worked out again from an exercise's morvane-render command alone, with
// doubles and a formatting of their own, to compare with what the key says.

namespace morvane {

enum class KeyLanguage { French, English };

// The exercise's title as the key writes it chooses the readings. Adds a test failure when a
// reading does not fall on a whole or half division of the graticule.
std::vector<std::string> ExpectedAnswers(const std::string& title,
                                         const std::vector<std::string>& command,
                                         KeyLanguage language);

}  // namespace morvane
