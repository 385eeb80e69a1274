// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/patterned_pen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "render/colours.h"
#include "render/stepped_pattern_pen.h"
#include "render/trace_patterns.h"
#include "support/pixel_assertions.h"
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

// Polylines that leave the picture, through every edge, a little or millions of pixels, steep
// and shallow, each ending on the screen with a run along a row that shows where the pattern
// stands. Lengths of steep segments are not whole numbers, so the pattern's phase carries
// fractions from one segment to the next.
struct Polyline {
  const char* name;
  std::vector<Point> points;
};

const Polyline kPolylines[] = {
    {"out_through_each_edge_and_back",
     {{250, 147},
      {-300, 100},
      {250, 147},
      {900, 181},
      {250, 147},
      {263, -400},
      {250, 147},
      {241, 700},
      {250, 147},
      {350, 147}}},
    {"steeply_far_above_and_below_and_back",
     {{10, 147}, {11, 2000001}, {12, 147}, {13, -1999999}, {14, 150}, {90, 150}}},
    {"from_far_off_onto_the_screen",
     {{20, -1000000}, {21, -3000007}, {22, -1000003}, {23, 147}, {100, 147}}},
    {"along_the_edges_within_and_beyond_a_wide_pens_reach",
     {{-500000, -1},
      {500000, -2},
      {-400000, 285},
      {400000, 286},
      {-1, -300000},
      {-2, 300000},
      {541, -200000},
      {542, 200000},
      {100, 100},
      {200, 100}}},
    {"past_the_corners_near_and_far",
     {{-3, 10},
      {10, -3},
      {-40, 60},
      {60, -40},
      {-9, 293},
      {549, 293},
      {560, -15},
      {300, 60},
      {400, 60}}},
    {"shallow_far_below",
     {{0, 100000}, {1, 100003}, {2, 99999}, {900, 100002}, {20, 200}, {120, 200}}},
};

void PrintTo(const Polyline& polyline, std::ostream* out) { *out << polyline.name; }

class SteppedAlike : public testing::TestWithParam<Polyline> {};

// Every pixel, and whether the pattern draws at each point, as stepping it gave, for each
// pattern and pen.
TEST_P(SteppedAlike, LinesDrawWhatSteppingDrew) {
  const std::vector<Point>& points = GetParam().points;
  for (int ch = 2; ch <= 4; ++ch) {
    for (int width = 1; width <= 3; ++width) {
      Canvas stepped;
      Canvas clipped;
      for (Canvas* canvas : {&stepped, &clipped}) {
        canvas->SetPenColour(clBlue);
        canvas->SetPenWidth(width);
      }
      SteppedPatternPen reference(stepped, TracePattern(ch));
      PatternedPen pen(clipped, TracePattern(ch));
      for (std::size_t i = 0; i < points.size(); ++i) {
        reference.LineTo(points[i]);
        pen.LineTo(points[i]);
        ASSERT_EQ(pen.Drawing(), reference.Drawing()) << "channel " << ch << ", point " << i;
      }
      EXPECT_TRUE(MatchesPicture(clipped, stepped)) << "channel " << ch << ", width " << width;
    }
  }
}

// Dots ask the pattern at each sample whether to draw, after moving it along unseen.
TEST_P(SteppedAlike, AdvancingStopsWhereSteppingStopped) {
  const std::vector<Point>& points = GetParam().points;
  for (int ch = 2; ch <= 4; ++ch) {
    Canvas unused;
    SteppedPatternPen reference(unused, TracePattern(ch));
    PatternedPen pen(unused, TracePattern(ch));
    for (std::size_t i = 0; i < points.size(); ++i) {
      reference.Advance(points[i]);
      pen.Advance(points[i]);
      ASSERT_EQ(pen.Drawing(), reference.Drawing()) << "channel " << ch << ", point " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Polylines, SteppedAlike, testing::ValuesIn(kPolylines),
                         [](const testing::TestParamInfo<Polyline>& param) {
                           return std::string(param.param.name);
                         });

// A trace's points, sample i on column i / 8, each row anywhere from the screen to 2^17 rows
// off it either way: thousands of crossings of the top and bottom edges, at every slope.
std::vector<Point> WildTrace() {
  std::mt19937 random(20270103);
  std::vector<Point> points;
  for (int i = 0; i < 1200; ++i) {
    const int magnitude = 1 << (random() % 18);
    const int row = 147 + static_cast<int>(random() % (2 * magnitude)) - magnitude;
    points.push_back({i / 8, row});
  }
  return points;
}

TEST(PatternedPen, DrawsAWildTraceAsSteppingDid) {
  const std::vector<Point> points = WildTrace();
  for (int ch = 2; ch <= 4; ++ch) {
    const int width = ch - 1;
    Canvas stepped;
    Canvas clipped;
    for (Canvas* canvas : {&stepped, &clipped}) {
      canvas->SetPenColour(clPurple);
      canvas->SetPenWidth(width);
    }
    SteppedPatternPen reference(stepped, TracePattern(ch));
    PatternedPen pen(clipped, TracePattern(ch));
    for (const Point point : points) {
      reference.LineTo(point);
      pen.LineTo(point);
    }
    EXPECT_TRUE(MatchesPicture(clipped, stepped)) << "channel " << ch << ", width " << width;
    EXPECT_EQ(pen.Drawing(), reference.Drawing()) << "channel " << ch;
  }
}

}  // namespace
}  // namespace morvane
