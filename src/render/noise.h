// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <ctime>

#include "model/clock_seconds.h"

// The pseudo-random generator behind the noise: one 64-bit state for the whole program,
// reseeded from the clock at the start of every redraw.

namespace morvane {

// The clock SeedNoise reads; std::time by default, replaceable so tests can fix the seed.
using NoiseClockFunction = ClockSeconds (*)();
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

// x * kMagic >> 42 is x / 4001, truncated, for every draw x < 2^31: kMagic is 2^42 / 4001
// rounded up, and kMagic x 4001 exceeds 2^42 by no more than 2^42 / 2^31, the bound under
// which a rounded-up reciprocal truncates exactly for numerators below 2^31.
inline constexpr std::uint64_t kMagic = 0x418505D3;
static_assert(kMagic == ((std::uint64_t{1} << 42) + 4000) / 4001 &&
                  kMagic * 4001 - (std::uint64_t{1} << 42) <= (std::uint64_t{1} << (42 - 31)),
              "x * kMagic >> 42 must be x / 4001 for every 31-bit draw");

inline std::int64_t RemainderBelow4001(std::int64_t draw) {
  return draw - static_cast<std::int64_t>((static_cast<std::uint64_t>(draw) * kMagic) >> 42) * 4001;
}

template <int kDraws>
int PortableSumOfDrawsBelow4001() {
  std::int64_t sum = 0;
  for (int pair = 0; pair < kDraws / 2; ++pair) {
    const std::int64_t first = NextDraw();
    const std::int64_t second = NextDraw();
    sum += RemainderBelow4001(first) + RemainderBelow4001(second);
  }
  return static_cast<int>(sum);
}

#if defined(__SSE2__)
// The same sum with the pair's remainders taken side by side in SSE2 lanes.
template <int kDraws>
int Sse2SumOfDrawsBelow4001() {
  const __m128i magic = _mm_set1_epi64x(kMagic);
  const __m128i divisor = _mm_set1_epi64x(4001);
  __m128i sum = _mm_setzero_si128();
  for (int pair = 0; pair < kDraws / 2; ++pair) {
    const auto first = static_cast<long long>(NextDraw());
    const auto second = static_cast<long long>(NextDraw());
    const __m128i draws = _mm_set_epi64x(second, first);
    const __m128i quotients = _mm_srli_epi64(_mm_mul_epu32(draws, magic), 42);
    sum = _mm_add_epi64(sum, _mm_sub_epi64(draws, _mm_mul_epu32(quotients, divisor)));
  }
  sum = _mm_add_epi64(sum, _mm_unpackhi_epi64(sum, sum));
  return _mm_cvtsi128_si32(sum);
}
#endif

}  // namespace noise_detail

// The sum of kDraws calls of RandomBelow(4001), the only range the noise uses, with the
// same result and the same state after; inline, as every sample takes ten. The draws follow
// one another, but their remainders do not depend on each other: they are taken two at a
// time, side by side where the processor has SSE2 (noise_test.cpp holds the two together).
template <int kDraws>
int SumOfDrawsBelow4001() {
  static_assert(kDraws % 2 == 0, "draws are taken in pairs");
#if defined(__SSE2__)
  return noise_detail::Sse2SumOfDrawsBelow4001<kDraws>();
#else
  return noise_detail::PortableSumOfDrawsBelow4001<kDraws>();
#endif
}

}  // namespace morvane
