// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texts/texts.h"

// Why a request is refused once its words are read, as morvane-worksheet and the teacher's
// module both say it.

namespace morvane {

Sentence SameFileRefusal(const std::string& key_output, const std::string& output);

}  // namespace morvane
