// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The window as the page's HTML: the menu bar and every control of the panel's tables, in
// their order, each at its place with its start-up caption, colour and check mark, and the
// page's own menu items beside the window's.

namespace morvane {

std::string WindowHtml();

}  // namespace morvane
