// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trace_patterns.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/colours.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

TEST(TracePattern, ChannelOneStaysSolidTheOthersDiffer) {
  EXPECT_TRUE(TracePattern(1).empty());
  for (int a = 2; a <= 4; ++a) {
    EXPECT_FALSE(TracePattern(a).empty());
    EXPECT_FALSE(std::ranges::equal(TracePattern(a), MathTracePattern())) << a;
    for (int b = a + 1; b <= 4; ++b) {
      EXPECT_FALSE(std::ranges::equal(TracePattern(a), TracePattern(b))) << a << " " << b;
    }
  }
}

// Two flat traces eight rows apart leave no room between them: each number goes where its
// cell keeps clear of both, in its channel's colour; the math channel's is an M.
TEST(DrawTraceNumbers, WritesEachNumberClearOfEveryTrace) {
  const int kSamples = 4008;
  std::vector<std::vector<int>> rows = {std::vector<int>(kSamples, 100),
                                        std::vector<int>(kSamples, 108)};
  rows.emplace_back(kSamples, 250);
  const std::vector<int> channels = {1, 2, kMathTrace};
  Canvas canvas;
  DrawTraceNumbers(canvas, channels, rows);
  const std::optional<Rect> one = PaintedBoundsOf(canvas, clRed);
  const std::optional<Rect> two = PaintedBoundsOf(canvas, clBlue);
  const std::optional<Rect> math = PaintedBoundsOf(canvas, kMathColour);
  ASSERT_TRUE(one && two && math);
  EXPECT_LT(one->bottom, 100);  // above both
  EXPECT_GT(two->top, 108);     // below both
  EXPECT_NE(one->left / 50, two->left / 50) << "in different divisions";
  EXPECT_TRUE(math->bottom < 250 || math->top > 251);
}

}  // namespace
}  // namespace morvane
