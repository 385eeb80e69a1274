// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pattern_phase.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "render/trace_patterns.h"

namespace morvane {
namespace {

// Whole elements one at a time, each sum rounded, as the walk's steps take them.
double StepWholeElements(PatternPhase& phase, double done, double limit) {
  while (done + phase.Left() <= limit) {
    const double left = phase.Left();
    done += left;
    phase.Take(left);
  }
  return done;
}

// A phase part way into an element, its length left with a fraction of many bits, as a
// steep segment's last step leaves it.
PatternPhase PartWayIn(int ch, double fraction) {
  PatternPhase phase(TracePattern(ch));
  phase.Take(phase.Left() * fraction);
  return phase;
}

testing::AssertionResult SameToTheBit(double passed, const PatternPhase& phase, double stepped,
                                      const PatternPhase& stepping) {
  if (std::bit_cast<std::uint64_t>(passed) == std::bit_cast<std::uint64_t>(stepped) &&
      phase.Element() == stepping.Element() &&
      std::bit_cast<std::uint64_t>(phase.Left()) == std::bit_cast<std::uint64_t>(stepping.Left())) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << std::hexfloat << "passed to " << passed << ", element " << phase.Element() << " with "
         << phase.Left() << " left; stepping to " << stepped << ", element " << stepping.Element()
         << " with " << stepping.Left() << " left";
}

// From fractions of many bits, whose last bits each power of two on the way rounds off, half
// of them ties, to limits from a few elements to 2^24 away.
TEST(PatternPhase, PassesWholeElementsToTheBitWhereSteppingCame) {
  std::mt19937_64 random(20270103);
  const auto fraction = [&random] { return std::ldexp(static_cast<double>(random() >> 11), -53); };
  for (int ch = 2; ch <= 4; ++ch) {
    for (int n = 0; n < 300; ++n) {
      const PatternPhase start = PartWayIn(ch, fraction());
      const double done = std::ldexp(fraction(), static_cast<int>(random() % 8));
      const double limit = done + std::ldexp(1 + fraction(), static_cast<int>(random() % 24));
      PatternPhase phase = start;
      PatternPhase stepping = start;
      const double passed = phase.PassWholeElements(done, limit);
      const double stepped = StepWholeElements(stepping, done, limit);
      ASSERT_TRUE(SameToTheBit(passed, phase, stepped, stepping))
          << "channel " << ch << std::hexfloat << ", from " << done << " to " << limit;
    }
  }
}

// The limits that the sums meet exactly, that a sum just misses, and powers of two, from whole
// and from part way into an element.
TEST(PatternPhase, PassesToLimitsOnAndBesideTheSums) {
  struct Case {
    double done;
    double fraction;  // of the first element taken before
    double limit;
  };
  const Case kCases[] = {
      {0, 0, 14},                            // a period of 9 and 5, to its end
      {0, 0, 8.999999999999998},             // just short of the first element
      {0, 0.5, 4.5},                         // the rest of the first element alone
      {3, 0, 2},                             // a limit already passed
      {0, 0, 1048576},                       // a power of two
      {1048575.75, 0, 1048576 + 8.75},       // across it from just below
      {std::nextafter(16.0, 0.0), 0, 4096},  // from the last double below one
      {0.1, 0.3, 16777216 - 0.1},            // many places off, to 2^24
  };
  for (const Case& c : kCases) {
    PatternPhase phase = PartWayIn(2, c.fraction);
    PatternPhase stepping = phase;
    const double passed = phase.PassWholeElements(c.done, c.limit);
    const double stepped = StepWholeElements(stepping, c.done, c.limit);
    EXPECT_TRUE(SameToTheBit(passed, phase, stepped, stepping))
        << std::hexfloat << "from " << c.done << " to " << c.limit;
  }
}

}  // namespace
}  // namespace morvane
