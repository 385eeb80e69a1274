// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace morvane {

// The decimal separator the fields use for the locale's `point` (UTF-8): the point itself when
// it is one ASCII character, else '.'.
char DecimalSeparatorFor(std::string_view point);

}  // namespace morvane
