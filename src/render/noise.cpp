// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/noise.h"

namespace morvane {

namespace noise_detail {

std::uint64_t state = 0;

}  // namespace noise_detail

namespace {

constexpr std::uint32_t kSeedMultiplier = 22695477;

ClockSeconds CalendarTime() { return std::time(nullptr); }

NoiseClockFunction noiseClock = CalendarTime;

}  // namespace

void SetNoiseClock(NoiseClockFunction clock) { noiseClock = clock; }

void SeedNoise() { SeedNoiseWith(static_cast<std::uint32_t>(noiseClock())); }

void SeedNoiseWith(std::uint32_t seed) {
  // The low half is advanced once on its own; the high half starts at 0.
  const std::uint32_t low = seed * kSeedMultiplier + 1;
  noise_detail::state = low;
}

int RandomBelow(int n) {
  if (n == 0) return 0;
  return noise_detail::NextDraw() % n;
}

}  // namespace morvane
