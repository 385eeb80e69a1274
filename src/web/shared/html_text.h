// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// `text` as HTML element content or a quoted attribute's value.
std::string HtmlText(std::string_view text);

}  // namespace morvane
