// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The name and version the application reports: the error box's title, the window system's
// name for the program.

namespace morvane {

void NameApplication();

}  // namespace morvane
