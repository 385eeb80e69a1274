// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The practice series' attempt as the page reports it to a learning platform (scorm_runtime.js),
// by the exercises layer's rules (exercises/attempt_score.h).

namespace morvane {

// `outcomes`: one letter an exercise of the series ("a" right at once, "h" after a hint, "m"
// missed, "-" unanswered; any other letter unanswered); `mastery`: the platform's mastery score
// as SCORM writes it ("80", "80.0"), empty for none. {"raw":75,"min":0,"max":100,
// "status":"passed"}.
std::string AttemptJson(std::string_view outcomes, std::string_view mastery);

}  // namespace morvane
