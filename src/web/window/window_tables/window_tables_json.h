// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the panel's tables say each view shows, as JSON for the page's tests: the tab order of
// the controls that take the focus, the start-up check marks, and in each language ("fr",
// "en") every caption with the first channel selected, the captions that name the channel for
// each of the four, and the radio groups' items.

namespace morvane {

std::string WindowTablesJson();

}  // namespace morvane
