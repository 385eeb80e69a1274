#include "render/noise.h"

namespace morvane {

namespace {

constexpr std::uint32_t kSeedMultiplier = 22695477;
constexpr std::uint64_t kDrawMultiplier = (std::uint64_t{346} << 32) + 20021;

std::time_t CalendarTime() { return std::time(nullptr); }

NoiseClockFunction noiseClock = CalendarTime;
std::uint64_t noiseState = 0;

// The high half of the advanced state, its top bit cleared: 0..2^31-1.
int NextDraw() {
  noiseState = noiseState * kDrawMultiplier + 1;
  return static_cast<int>((noiseState >> 32) & 0x7FFFFFFF);
}

}  // namespace

void SetNoiseClock(NoiseClockFunction clock) { noiseClock = clock; }

void SeedNoise() { SeedNoiseWith(static_cast<std::uint32_t>(noiseClock())); }

void SeedNoiseWith(std::uint32_t seed) {
  // The low half is advanced once on its own; the high half starts at 0.
  const std::uint32_t low = seed * kSeedMultiplier + 1;
  noiseState = low;
}

int RandomBelow(int n) {
  if (n == 0) return 0;
  return NextDraw() % n;
}

}  // namespace morvane
