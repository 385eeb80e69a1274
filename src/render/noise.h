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

}  // namespace morvane
