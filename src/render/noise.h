#pragma once

#include <cstdint>
#include <ctime>

// The pseudo-random generator behind the noise: one 64-bit state for the whole program,
// reseeded from the clock at the start of every redraw.

namespace morvane {

// The clock SeedNoise reads; std::time by default, replaceable so tests can fix the seed.
using NoiseClockFunction = std::time_t (*)();
void SetNoiseClock(NoiseClockFunction clock);

// Seeds the generator with the current calendar time in whole seconds.
void SeedNoise();

// Seeds the generator with a given 32-bit value, as SeedNoise does with the time.
void SeedNoiseWith(std::uint32_t seed);

// The next draw modulo n; 0 without drawing for n == 0.
int RandomBelow(int n);

namespace noise_detail {

inline constexpr std::uint64_t kDrawMultiplier = (std::uint64_t{346} << 32) + 20021;

// Only SeedNoiseWith and the draws touch it.
extern std::uint64_t state;

// The high half of the advanced state, its top bit cleared: 0..2^31-1.
inline int NextDraw() {
  state = state * kDrawMultiplier + 1;
  return static_cast<int>((state >> 32) & 0x7FFFFFFF);
}

}  // namespace noise_detail

// RandomBelow(4001), the only range the noise uses. Inline with a visible divisor, so the
// compiler turns the modulo of the ten draws per sample into a multiplication.
inline int RandomBelow4001() { return noise_detail::NextDraw() % 4001; }

}  // namespace morvane
