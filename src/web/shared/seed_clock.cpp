// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/shared/seed_clock.h"

#include <emscripten/html5.h>

#include <cmath>

#include "render/noise.h"

namespace morvane {

namespace {

// Hands the noise its seconds, the browser's or a frozen value, and keeps the last for LastSeed.
std::optional<ClockSeconds> frozen_time;
ClockSeconds last_seed = 0;

ClockSeconds SeedClock() {
  last_seed = frozen_time.value_or(CalendarSeconds());
  return last_seed;
}

}  // namespace

ClockSeconds CalendarSeconds() {
  // The browser counts milliseconds: 1999 becomes 1.
  return static_cast<ClockSeconds>(std::floor(emscripten_date_now() / 1000));
}

void UseSeedClock(std::optional<ClockSeconds> frozen) {
  frozen_time = frozen;
  // Set here too, so LastSeed has an answer before the noise first asks.
  last_seed = frozen.value_or(CalendarSeconds());
  SetNoiseClock(SeedClock);
}

ClockSeconds LastSeed() { return last_seed; }

}  // namespace morvane
