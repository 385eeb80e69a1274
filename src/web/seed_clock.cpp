// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/seed_clock.h"

#include "render/noise.h"

namespace morvane {

namespace {

// Hands the noise its seconds, from std::time or a frozen value, and keeps the last ones given so
// that LastSeed can report them.
std::optional<std::time_t> frozen_time;
std::time_t last_seed = 0;

std::time_t SeedClock() {
  last_seed = frozen_time.value_or(std::time(nullptr));
  return last_seed;
}

}  // namespace

void UseSeedClock(std::optional<std::time_t> frozen) {
  frozen_time = frozen;
  last_seed = frozen.value_or(std::time(nullptr));
  SetNoiseClock(SeedClock);
}

std::time_t LastSeed() { return last_seed; }

}  // namespace morvane
