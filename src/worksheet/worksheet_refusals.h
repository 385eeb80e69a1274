// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Why a request is refused once its words are read, as morvane-worksheet and the teacher's
// module both say it.

namespace morvane {

std::string SameFileMessage(const std::string& key_output, const std::string& output);

}  // namespace morvane
