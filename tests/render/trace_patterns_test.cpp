// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trace_patterns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/colours.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

// The columns of row y drawn in `colour`, as a string of '#' and '.', from x 0 to width - 1.
std::string RowOf(const Canvas& canvas, int y, int width, Colour colour) {
  std::string row;
  for (int x = 0; x < width; ++x) row += canvas.Pixel(x, y) == colour ? '#' : '.';
  return row;
}

TEST(PatternedPen, CutsALineWhereThePatternTurns) {
  Canvas canvas;
  canvas.SetPenColour(clBlue);
  PatternedPen pen(canvas, TracePattern(2));
  pen.MoveTo({0, 10});
  pen.LineTo({0, 10});
  pen.LineTo({40, 10});
  EXPECT_EQ(RowOf(canvas, 10, 40, clBlue), "#########.....#########.....#########...");
}

TEST(PatternedPen, CountsTheNoisesJitterByColumnsAndASteepEdgeByItsLength) {
  Canvas jittered;
  jittered.SetPenColour(clGreen);
  PatternedPen pen(jittered, TracePattern(3));  // 2 drawn, 4 skipped
  pen.MoveTo({0, 50});
  for (int x = 0; x < 24; ++x) {
    pen.LineTo({x, 49});  // a jitter of one row inside a column moves no further along
    pen.LineTo({x + 1, 50});
  }
  std::string columns;
  for (int x = 0; x < 24; ++x)
    columns += CountColour(jittered, clGreen, {x, 48, x + 1, 52}) ? '#' : '.';
  EXPECT_EQ(columns, "##....##....##....##....");

  Canvas edge;
  edge.SetPenColour(clGreen);
  PatternedPen steep(edge, TracePattern(3));
  steep.MoveTo({10, 100});
  steep.LineTo({10, 100});
  steep.LineTo({10, 160});
  EXPECT_EQ(CountColour(edge, clGreen), 10 * 2);
}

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
