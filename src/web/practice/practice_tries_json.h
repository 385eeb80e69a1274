// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The practice page's answer boxes and outcomes by the exercises layer's rules
// (exercises/practice_tries.h), in the words the page keeps and a suspended attempt stores.

namespace morvane {

// A box read from its stored words, `state` "open", "right" or "revealed", `tries` a whole number
// of wrong answers (from 0 to kWrongTries) and `shown` "right", "unread", "hint" or "worked" (any
// other word, number or text open, 0 and nothing), then after the check whose `verdict` is
// "right", "wrong" or "unread" ("" for none): {"state":"open","tries":1,"shown":"hint" (or null),
// "outcome":"-"}, its outcome one of the attempt's letters.
std::string BoxJson(std::string_view state, double tries, std::string_view shown,
                    std::string_view verdict);

// Outcomes, one letter each ("a", "h", "m", "-"; any other "-"), taken together: {"outcome":"h",
// "rightAtOnce":1, "rightAfterHint":1, "right":2, "unanswered":0, "missed":[2] (their positions
// from 0)}.
std::string OutcomesJson(std::string_view letters);

}  // namespace morvane
