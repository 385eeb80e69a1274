// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/clock_seconds.h"

// The noise's clock in the page: the real one, or frozen at the seed a link gave, as
// morvane-render --seed freezes it. Either way it remembers the seed of the last redraw, which
// the page's link carries.

namespace morvane {

// The browser's clock in whole seconds, as std::time gives them natively; std::time itself
// returns WebAssembly's 32-bit time_t, which ends in 2038.
ClockSeconds CalendarSeconds();

// Makes SeedNoise read this clock, frozen at `frozen` when given.
void UseSeedClock(std::optional<ClockSeconds> frozen);

// The seconds the last redraw's noise was seeded with.
ClockSeconds LastSeed();

}  // namespace morvane
