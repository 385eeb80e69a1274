// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/patterned_pen.h"

#include <gtest/gtest.h>

#include <string>

#include "render/colours.h"
#include "render/trace_patterns.h"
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

}  // namespace
}  // namespace morvane
