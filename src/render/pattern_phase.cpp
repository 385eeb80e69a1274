// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pattern_phase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace morvane {

namespace {

// A double's bits below its exponent, and the exponent's bits.
constexpr int kFractionBits = 52;
constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
constexpr int kExponentBias = 1023;

// The least power of two above `x`, a double 0 or more: its exponent one up, no fraction.
double PowerOfTwoAbove(double x) {
  constexpr std::uint64_t kOneUp = std::uint64_t{1} << kFractionBits;
  return std::bit_cast<double>((std::bit_cast<std::uint64_t>(x) & kExponentBits) + kOneUp);
}

// e with 2^e <= x < 2^(e + 1), for a normal x > 0.
int Exponent(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x) & kExponentBits;
  return static_cast<int>(bits >> kFractionBits) - kExponentBias;
}

// 2^e for a normal one, built without the library's scaling.
double PowerOfTwo(int e) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(e + kExponentBias) << kFractionBits);
}

}  // namespace

PatternPhase::PatternPhase(std::span<const int> pattern)
    : pattern_(pattern),
      period_(std::accumulate(pattern.begin(), pattern.end(), 0)),
      left_(pattern.empty() ? 0 : pattern[0]) {}

void PatternPhase::Take(double step) {
  left_ -= step;
  if (left_ <= 0) TurnToNextElement();
}

// Below the power of two above done, every sum is a whole number of done's last places (the
// elements are whole numbers), so exact: whole periods are taken there at once, done + n
// periods being where the steps would come to. Past it a sum may round, so the elements are
// taken one by one until done has passed it, each rounded as the walk rounds it; then the
// next power of two. The powers of two between done's and the limit's are leapt over at once
// (LeapToTheLimitsPowerOfTwo). tests/render/pattern_phase_test.cpp holds it to the steps.
double PatternPhase::PassWholeElements(double done, double limit) {
  for (;;) {
    const bool whole = left_ == pattern_[element_];
    if (whole) done = LeapToTheLimitsPowerOfTwo(done, limit);
    const double rounding_starts = PowerOfTwoAbove(done);
    if (whole) done = PassWholePeriods(done, std::min(rounding_starts, limit));
    do {
      const double next = done + left_;
      if (next > limit) return done;
      done = next;
      TurnToNextElement();
    } while (done < rounding_starts);
  }
}

// From the start of an element, whole periods on to just below the power of two under
// `limit`, where the steps would come to: done's whole part plus the periods, and its fraction
// rounded as the steps round it. Past a period, a sum crosses at most one power of two, and
// the one that crosses rounds to the new last place: its whole part is a multiple of it, so
// the fraction alone rounds, half to even, one bit at each power of two, whichever element
// crosses. Where there is no power of two to leap over, done itself.
double PatternPhase::LeapToTheLimitsPowerOfTwo(double done, double limit) const {
  const double limits = PowerOfTwoAbove(limit) / 2;
  const double landing = limits / 2;
  if (!(done > period_) || done >= landing || landing < 4 * period_) return done;
  // Two to three periods below `limits`, so more than a period above `landing`.
  const double periods = std::floor((limits - 2 * period_ - done) / period_);
  const double whole = std::floor(done);
  const int from = Exponent(done);
  const int to = Exponent(landing);
  auto lasts = static_cast<std::uint64_t>((done - whole) * PowerOfTwo(kFractionBits - from));
  for (int exponent = from; exponent < to; ++exponent) lasts = (lasts + ((lasts >> 1) & 1)) >> 1;
  return whole + periods * period_ + static_cast<double>(lasts) * PowerOfTwo(to - kFractionBits);
}

// done + n periods for the most n that keep it below `bound`, where it is exact.
double PatternPhase::PassWholePeriods(double done, double bound) const {
  double periods = std::floor((bound - done) / period_);
  // The quotient may have rounded up onto one period too many.
  while (periods > 0 && !(done + periods * period_ < bound)) --periods;
  return periods > 0 ? done + periods * period_ : done;
}

void PatternPhase::TurnToNextElement() {
  if (++element_ == pattern_.size()) element_ = 0;
  left_ = pattern_[element_];
}

}  // namespace morvane
