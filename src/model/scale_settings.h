// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ladders filled, and the time base and every sensitivity derived from their indexes,
// as the window's creation leaves them: for everything that draws without the window.

namespace morvane {

void FillLaddersAndDerive();

}  // namespace morvane
