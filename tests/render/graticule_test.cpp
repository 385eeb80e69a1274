// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/graticule.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "render/canvas.h"

namespace morvane {
namespace {

using Style = void (*)(Canvas&);

// The frame, the same in every style.
bool IsFrame(int x, int y) {
  const bool edge_row = (y == 20 || y == 274) && x >= 0 && x <= 499;
  const bool edge_column = (x == 0 || x == 500) && y >= 20 && y <= 274;
  return edge_row || edge_column;
}

bool IsDivisionRow(int y) { return y >= 51 && y <= 243 && (y - 51) % 32 == 0; }

bool IsGrid2(int x, int y) {
  const bool row = (y == 20 || y == 274 || IsDivisionRow(y)) && x >= 0 && x <= 499;
  const bool column = x % 50 == 0 && x >= 0 && x <= 500 && y >= 20 && y <= 274;
  return row || column;
}

bool IsGrid1(int x, int y) {
  const bool inner_column = x % 50 == 0 && x >= 50 && x <= 450;
  const bool dotted_row = IsDivisionRow(y) && x % 5 == 0 && x >= 0 && x <= 500;
  const bool minor_x_tick = x % 10 == 0 && x >= 10 && x <= 490 && y >= 145 && y <= 149;
  const bool major_x_tick = inner_column && y >= 143 && y <= 151;
  const bool dotted_column = inner_column && y >= 25 && y <= 269 && (y - 25) % 4 == 0;
  const bool centre_axis = x == 250 && y % 2 == 1 && y >= 21 && y <= 273;
  const bool minor_y_tick = x >= 248 && x <= 252 && y >= 27 && y <= 267 && (y - 27) % 8 == 0;
  const bool major_y_tick = x >= 245 && x <= 255 && IsDivisionRow(y);
  return IsFrame(x, y) || dotted_row || minor_x_tick || major_x_tick || dotted_column ||
         centre_axis || minor_y_tick || major_y_tick;
}

struct StyleCase {
  std::string name;
  Style draw;
  std::function<bool(int, int)> is_black;
  int black_pixels;  // counted by hand from the style's description
};

class GraticuleStyle : public testing::TestWithParam<StyleCase> {};

// Every pixel of the picture is black exactly where the style's description puts a dot or
// a line, and white elsewhere.
TEST_P(GraticuleStyle, PaintsExactlyItsPixels) {
  const StyleCase& style = GetParam();
  Canvas canvas;
  style.draw(canvas);
  int black = 0;
  int wrong = 0;
  std::string first_wrong;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Colour expected = style.is_black(x, y) ? clBlack : clWhite;
      const Colour actual = canvas.Pixel(x, y);
      if (actual == clBlack) ++black;
      if (actual != expected && wrong++ == 0) {
        first_wrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first_wrong;
  EXPECT_EQ(black, style.black_pixels);
}

// Each style leaves the pen black, 1 pixel wide, whatever it was before.
TEST_P(GraticuleStyle, LeavesTheGraticulePen) {
  Canvas canvas;
  canvas.SetPenColour(clRed);
  canvas.SetPenWidth(3);
  GetParam().draw(canvas);
  EXPECT_EQ(canvas.PenColour(), clBlack);
  EXPECT_EQ(canvas.PenWidth(), 1);
}

// Frame: 2 rows of 500 and 2 columns of 255, sharing (0, 20) and (0, 274).
// Grid2: 9 rows of 500 and 11 columns of 255, crossing at 9 x 10 points (column 500 is
// past the rows' end). Grid1: the frame (1508), then the pixels each further feature adds:
// dotted rows 7 x 99, horizontal axis ticks 49 x 4 + 9 x 4, dotted columns 9 x 62 less the
// 18 dots that fall on the ticks, centre axis 127 less 71 already black, vertical axis ticks
// 31 x 4 + 7 x 4.
INSTANTIATE_TEST_SUITE_P(Styles, GraticuleStyle,
                         testing::Values(StyleCase{"Grid1", DrawGrid1, IsGrid1,
                                                   1508 + 693 + 196 + 36 + 540 + 56 + 124 + 28},
                                         StyleCase{"Grid2", DrawGrid2, IsGrid2, 4500 + 2805 - 90},
                                         StyleCase{"GridOff", DrawGridOff, IsFrame, 1508}),
                         [](const testing::TestParamInfo<StyleCase>& row) {
                           return row.param.name;
                         });

struct PixelCase {
  Style draw;
  int x;
  int y;
  Colour colour;
};

// The landmarks a reader checks by eye: frame corners and what lies just past them, the
// ends of the dotted and solid lines, and the ticks of the centre axes.
TEST(Graticule, Landmarks) {
  const PixelCase cases[] = {
      {DrawGrid1, 0, 20, clBlack},      {DrawGrid1, 500, 20, clBlack},
      {DrawGrid1, 0, 274, clBlack},     {DrawGrid1, 500, 274, clBlack},
      {DrawGrid1, 0, 19, clWhite},      {DrawGrid1, 501, 20, clWhite},
      {DrawGrid1, 0, 275, clWhite},     {DrawGrid1, 25, 51, clBlack},
      {DrawGrid1, 26, 51, clWhite},     {DrawGrid1, 50, 25, clBlack},
      {DrawGrid1, 50, 26, clWhite},     {DrawGrid1, 50, 27, clWhite},
      {DrawGrid1, 50, 28, clWhite},     {DrawGrid1, 50, 29, clBlack},
      {DrawGrid1, 50, 21, clWhite},     {DrawGrid1, 250, 147, clBlack},
      {DrawGrid1, 250, 148, clBlack},   {DrawGrid1, 251, 147, clBlack},
      {DrawGrid1, 247, 27, clWhite},    {DrawGrid1, 248, 27, clBlack},
      {DrawGrid2, 0, 20, clBlack},      {DrawGrid2, 500, 20, clBlack},
      {DrawGrid2, 0, 274, clBlack},     {DrawGrid2, 500, 274, clBlack},
      {DrawGrid2, 0, 19, clWhite},      {DrawGrid2, 501, 20, clWhite},
      {DrawGrid2, 0, 275, clWhite},     {DrawGrid2, 0, 51, clBlack},
      {DrawGrid2, 499, 51, clBlack},    {DrawGrid2, 500, 51, clBlack},
      {DrawGrid2, 250, 52, clBlack},    {DrawGrid2, 251, 52, clWhite},
      {DrawGrid2, 50, 275, clWhite},    {DrawGridOff, 0, 20, clBlack},
      {DrawGridOff, 500, 20, clBlack},  {DrawGridOff, 0, 274, clBlack},
      {DrawGridOff, 500, 274, clBlack}, {DrawGridOff, 0, 19, clWhite},
      {DrawGridOff, 501, 20, clWhite},  {DrawGridOff, 0, 275, clWhite},
      {DrawGridOff, 250, 147, clWhite},
  };
  for (const PixelCase& c : cases) {
    Canvas canvas;
    c.draw(canvas);
    EXPECT_EQ(canvas.Pixel(c.x, c.y), c.colour) << "at (" << c.x << ", " << c.y << ")";
  }
}

}  // namespace
}  // namespace morvane
