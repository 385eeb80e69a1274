// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/canvas.h"
#include "render/row_mapping.h"
#include "render/start_up_state.h"
#include "render/synthesis.h"
#include "support/pixel_assertions.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

constexpr int kCh = 3;  // green, alone on the picture
constexpr Colour kGreen = clGreen;

class TraceTest : public testing::Test {
protected:
  void SetUp() override {
    PrepareStartUpState();
    Forme = {};
  }

  // Channel kCh as a noise-free DC level, drawn alone on a blank picture with the pen the
  // redraw would set.
  Canvas PlotDc(double level, bool vector, int thickness) {
    Forme[kCh] = FormeContinu;
    Offset[kCh] = level;
    NiveauBruit[kCh] = 0;
    return Plot(vector, thickness);
  }

  Canvas Plot(bool vector, int thickness) {
    Canvas canvas;
    PlotOnto(canvas, vector, thickness);
    return canvas;
  }

  void PlotOnto(Canvas& canvas, bool vector, int thickness) {
    Vecteur = vector;
    EpaisseurVecteur = thickness;
    canvas.SetPenWidth(vector ? thickness : 1);
    PlotChannelTrace(canvas, kCh);
  }
};

void ExpectFilledRect(const Canvas& canvas, Rect painted) {
  EXPECT_EQ(PaintedBounds(canvas), painted);
  EXPECT_EQ(CountColour(canvas, kGreen), painted.Width() * painted.Height());
}

// Level k divisions above the centre lies on row trunc(147.5 - 32 k), at a sensitivity
// that is a power of two and at one that is not. A 1-pixel line covers columns 0..499: the
// segment coming in from x -10000 leaves nothing, and the last point is a line end.
TEST_F(TraceTest, DivisionLevelsLandOnTheirRows) {
  const struct {
    int divisions;
    int row;
  } rows[] = {{4, 19},   {3, 51},   {2, 83},   {1, 115}, {0, 147},
              {-1, 179}, {-2, 211}, {-3, 243}, {-4, 275}};
  for (const int gain_index : {18, 13}) {  // 1 V and 20 mV per division
    SetGainIndex(kCh, gain_index);
    for (const auto& r : rows) {
      SCOPED_TRACE("gain " + std::to_string(Gain[kCh]) + ", level " + std::to_string(r.divisions));
      ExpectFilledRect(PlotDc(r.divisions * Gain[kCh], true, 1), {0, r.row, 500, r.row + 1});
    }
  }
}

TEST_F(TraceTest, PositionMovesTheTraceByDivisions) {
  DecalageVertical[kCh] = -1;
  ExpectFilledRect(PlotDc(1, true, 1), {0, 147, 500, 148});
  DecalageVertical[kCh] = 1;
  ExpectFilledRect(PlotDc(0, true, 1), {0, 115, 500, 116});
}

// Flat traces in every pen and dot size. Level 1.4765625 V puts the exact point at row
// 100.25, level 4.6328125 V at row -0.75, which truncates toward zero onto row 0.
struct FlatCase {
  std::string name;
  double level;
  bool vector;
  int thickness;
  Rect painted;
};

class FlatTrace : public TraceTest, public testing::WithParamInterface<FlatCase> {};

TEST_P(FlatTrace, CoversItsRows) {
  const FlatCase& c = GetParam();
  ExpectFilledRect(PlotDc(c.level, c.vector, c.thickness), c.painted);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FlatTrace,
                         testing::Values(
                             // Dots: size 1 is the point itself, so column 500 is reached; size 2
                             // straddles the exact point, size 3 surrounds it.
                             FlatCase{"Dot1Centre", 0, false, 1, {0, 147, 501, 148}},
                             FlatCase{"Dot2Centre", 0, false, 2, {0, 147, 502, 149}},
                             FlatCase{"Dot3Centre", 0, false, 3, {0, 146, 502, 149}},
                             FlatCase{"Dot1Quarter", 1.4765625, false, 1, {0, 100, 501, 101}},
                             FlatCase{"Dot2Quarter", 1.4765625, false, 2, {0, 99, 502, 101}},
                             FlatCase{"Dot3Quarter", 1.4765625, false, 3, {0, 99, 502, 102}},
                             FlatCase{"Dot1AboveTop", 4.6328125, false, 1, {0, 0, 501, 1}},
                             FlatCase{"Dot2AboveTop", 4.6328125, false, 2, {0, 0, 502, 1}},
                             FlatCase{"LineAboveTop", 4.6328125, true, 1, {0, 0, 500, 1}},
                             // Wide pens reach the frame rows at +-4 divisions.
                             FlatCase{"Pen2Centre", 0, true, 2, {0, 147, 501, 149}},
                             FlatCase{"Pen3Centre", 0, true, 3, {0, 146, 501, 149}},
                             FlatCase{"Pen2Top", 4, true, 2, {0, 19, 501, 21}},
                             FlatCase{"Pen3Top", 4, true, 3, {0, 18, 501, 21}},
                             FlatCase{"Pen2Bottom", -4, true, 2, {0, 275, 501, 277}},
                             FlatCase{"Pen3Bottom", -4, true, 3, {0, 274, 501, 277}}),
                         [](const testing::TestParamInfo<FlatCase>& row) {
                           return row.param.name;
                         });

// A channel that is off draws nothing but still takes its colour and the starting point.
TEST_F(TraceTest, OffChannelDrawsNothing) {
  Forme[kCh] = FormeOff;
  const Canvas canvas = Plot(true, 1);
  EXPECT_EQ(PaintedBounds(canvas), std::nullopt);
}

TEST_F(TraceTest, LeavesPenInChannelColour) {
  Canvas canvas;
  canvas.SetPenColour(clBlack);
  PlotChannelTrace(canvas, 4);  // off at start-up
  EXPECT_EQ(canvas.PenColour(), clPurple);
  EXPECT_EQ(canvas.PenPosition(), (Point{-10000, 147}));
}

// Samples in the same column are joined by vertical segments: a rectangle of 8 samples a
// period (50 kHz at 1 ms/div) fills every column between its two levels.
TEST_F(TraceTest, FastSignalFillsItsColumns) {
  Forme[kCh] = FormeRectangle;
  Frequence[kCh] = 50000;
  Vpp[kCh] = 2;
  DutyCycle[kCh] = 45;  // no sample falls on the switching instant
  NiveauBruit[kCh] = 0;
  const Canvas canvas = Plot(true, 1);
  EXPECT_EQ(CountColour(canvas, kGreen, {1, 115, 500, 180}), 499 * 65);
  EXPECT_EQ(PaintedBounds(canvas), (Rect{0, 115, 501, 180}));
}

// Rows far beyond the picture (here about +-3.2e17) are drawn as far away as they are: the
// picture shows each column crossed from top to bottom.
TEST_F(TraceTest, FarRowsCrossThePicture) {
  SetGainIndex(kCh, 0);  // 1 uV/div
  Forme[kCh] = FormeRectangle;
  Frequence[kCh] = 50000;
  Vpp[kCh] = 2e10;
  DutyCycle[kCh] = 45;
  NiveauBruit[kCh] = 0;
  const Canvas canvas = Plot(true, 1);
  EXPECT_EQ(CountColour(canvas, kGreen), 501 * Canvas::kHeight);
}

// At 1 uV/div an offset of V volts puts the row near -3.2e7 V; 2^63 is about 9.22e18, so
// the conversion faults from about 2.88e11 V on, and the stored row itself overflows near
// 5.6e300 V.
TEST_F(TraceTest, CoordinatesBeyondTheIntegerRangeFault) {
  SetGainIndex(kCh, 0);
  const struct {
    double level;
    bool faults;
  } cases[] = {{2.8e11, false}, {-2.8e11, false}, {2.9e11, true},
               {-2.9e11, true}, {1e300, true},    {1e303, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    for (const bool vector : {true, false}) {
      if (c.faults) {
        EXPECT_THROW(PlotDc(c.level, vector, 3), ArithmeticFault);
      } else {
        EXPECT_EQ(PaintedBounds(PlotDc(c.level, vector, 3)), std::nullopt);
      }
    }
  }
}

// A fault ends the trace at the sample where it happens, with every earlier sample drawn,
// although the trace computes each value before it draws the sample ahead of it. At
// 100 s/div the angle 2 pi x 1e308 x t first overflows at sample 2 (t = 0.5 s).
TEST_F(TraceTest, AFaultLeavesEverySampleBeforeItDrawn) {
  Basedetemps = 100;
  Forme[kCh] = FormeSinus;
  Frequence[kCh] = 1e308;
  NiveauBruit[kCh] = 0;
  ASSERT_THROW(SampleValue(kCh, 2), ArithmeticFault);
  const auto row = [](int i) {
    return PixelCoordinate(PictureRow(RowValue(kCh, SampleValue(kCh, i))));
  };
  ASSERT_NE(row(0), row(1));
  for (const int thickness : {1, 3}) {
    SCOPED_TRACE("thickness " + std::to_string(thickness));
    Canvas lines;
    Canvas dots;
    EXPECT_THROW(PlotOnto(lines, true, thickness), ArithmeticFault);
    EXPECT_THROW(PlotOnto(dots, false, 1), ArithmeticFault);
    Canvas expected_lines;
    expected_lines.SetPenWidth(thickness);
    expected_lines.SetPenColour(kGreen);
    expected_lines.MoveTo(-10000, 147);
    expected_lines.LineTo(0, row(0));
    expected_lines.LineTo(0, row(1));
    EXPECT_TRUE(MatchesPicture(lines, expected_lines));
    Canvas expected_dots;
    expected_dots.SetPixel(0, row(0), kGreen);
    expected_dots.SetPixel(0, row(1), kGreen);
    EXPECT_TRUE(MatchesPicture(dots, expected_dots));
  }
}

TEST(PixelCoordinate, TruncatesTowardZero) {
  EXPECT_EQ(PixelCoordinate(Extended{147.9}), 147);
  EXPECT_EQ(PixelCoordinate(Extended{-0.5}), 0);
  EXPECT_EQ(PixelCoordinate(Extended{-1.0}), -1);
  EXPECT_EQ(PixelCoordinate(Extended{-1.75}), -1);
}

// Just below 2^63 the coordinate is held far outside the picture; from 2^63 on it faults.
TEST(PixelCoordinate, FaultsFromTwoToTheSixtyThree) {
  const Extended limit{0x1p63};
  EXPECT_GT(PixelCoordinate(limit - 1), 100000);
  EXPECT_LT(PixelCoordinate(-(limit - 1)), -100000);
  EXPECT_THROW(PixelCoordinate(limit), ArithmeticFault);
  EXPECT_THROW(PixelCoordinate(-limit), ArithmeticFault);
  EXPECT_THROW(PixelCoordinate(Extended{1e30}), ArithmeticFault);
}

// The double route must truncate exactly as the extended one: across magnitudes, at and
// one or two steps either side of every sum that is an integer, near zero and near 2^29.
TEST(PixelRow, MatchesTheExtendedRoute) {
  std::vector<double> values = {0.0, -0.0, 5e-324, -5e-324, 1e-300, -1e-300, 0x1p-60, -0x1p-60};
  std::mt19937_64 random(7);
  for (int n = 0; n < 200000; ++n) {
    const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 100) - 70);
    const double fraction = static_cast<double>(random() >> 11) * 0x1p-53;
    values.push_back((random() & 1 ? 1 : -1) * magnitude * (1 + fraction));
  }
  for (double k = -60; k <= 360; k += 0.5) values.push_back(k);
  for (const double k :
       {0x1p29, -0x1p29, 0x1p29 - 1, 0x1p29 - 2, 0x1p29 - 3, -0x1p29 + 1, 0x1p28 + 0.5}) {
    values.push_back(k - 19.5);
  }
  const std::size_t exact_points = values.size();
  for (std::size_t n = 0; n < exact_points; ++n) {
    double up = values[n];
    double down = values[n];
    for (int step = 0; step < 2; ++step) {
      up = std::nextafter(up, INFINITY);
      down = std::nextafter(down, -INFINITY);
      values.push_back(up);
      values.push_back(down);
    }
  }
  int mismatches = 0;
  for (const double y : values) {
    const DotRows dot = PixelRowsAround(y);
    for (const int dy : {-1, 0, 1}) {
      const int expected = PixelCoordinate(PictureRow(y) + dy);
      const int actual = PixelRow(y, dy);
      const int of_dot = dy < 0 ? dot.above : dy > 0 ? dot.below : dot.centre;
      if ((actual != expected || of_dot != expected) && ++mismatches <= 10) {
        ADD_FAILURE() << "y " << std::hexfloat << y << ", dy " << dy << ": " << actual
                      << " and the dot's " << of_dot << " instead of " << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(PixelRow, HoldsAndFaultsAsTheExtendedRoute) {
  EXPECT_EQ(PixelRow(1e12, 0), PixelCoordinate(PictureRow(1e12)));
  EXPECT_EQ(PixelRow(-1e12, 1), PixelCoordinate(PictureRow(-1e12) + 1));
  EXPECT_THROW(PixelRow(1e300, 0), ArithmeticFault);
  EXPECT_THROW(PixelRow(-1e300, -1), ArithmeticFault);
  EXPECT_THROW(PixelRow(std::nan(""), 0), ArithmeticFault);
  EXPECT_THROW(PixelRowsAround(1e300), ArithmeticFault);
  EXPECT_THROW(PixelRowsAround(std::nan("")), ArithmeticFault);
}

}  // namespace
}  // namespace morvane
