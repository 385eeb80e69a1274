// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "render/colours.h"
#include "render/font.h"
#include "support/pixel_assertions.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

// Compares what the canvas paints, pixel by pixel, with pictures worked out apart from its line
// code. LinePixels walks a line by its definition and VisiblePixelsOfLongLine solves for the
// visible steps of one too long to walk; PictureOf and ArtOf then widen those pixels to the pen's
// square. PolylineTo and SetPixelsAround are held to the simpler LineTo and SetPixel, so a fault
// in those should be looked for first. The text tests rebuild cells from the font's glyph rows,
// and the last two tests check the fonts themselves.
constexpr int kW = Canvas::kWidth;
constexpr int kH = Canvas::kHeight;

struct Segment {
  Point from;
  Point to;
};

// Lets a failure trace name the segment; it has to stay in the namespace of Segment for the stream
// operator to be found.
std::ostream& operator<<(std::ostream& out, const Segment& s) {
  return out << "(" << s.from.x << ", " << s.from.y << ") to (" << s.to.x << ", " << s.to.y << ")";
}

// The pixels of a 1-pixel line from `from` to `to`, end excluded, straight from the
// definition: step k = 0..n-1 along the major axis, the minor coordinate
// start + k * delta / n rounded half up. In double this is exact for short lines: a
// half-integer quotient is representable, any other lies at least 1 / 2n away from one.
std::vector<Point> LinePixels(Point from, Point to) {
  // Widened before the subtraction, as the distance between two ints may not fit in an int.
  const long long dx = static_cast<long long>(to.x) - from.x;
  const long long dy = static_cast<long long>(to.y) - from.y;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  std::vector<Point> pixels;
  // Stopping before n leaves out the end pixel. For a line of no length n is 0, so the division
  // below is never reached.
  for (long long k = 0; k < n; ++k) {
    auto along = [&](int start, long long delta) {
      // floor(x + 0.5) sends halves to the larger coordinate for both signs: 0.5 gives 1 and -0.5
      // gives 0, where std::round would give -1. From (0, 0) to (2, 1), step 1 lies at 0.5 and
      // lands on (1, 1).
      return start + static_cast<long long>(
                         std::floor(static_cast<double>(k * delta) / static_cast<double>(n) + 0.5));
    };
    // An exact diagonal counts as x-major. Either choice gives the same pixels, since the minor
    // coordinate then moves by one whole pixel a step.
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const long long x = x_major ? from.x + (dx < 0 ? -k : k) : along(from.x, dx);
    const long long y = x_major ? along(from.y, dy) : from.y + (dy < 0 ? -k : k);
    pixels.push_back({static_cast<int>(x), static_cast<int>(y)});
  }
  return pixels;
}

// A picture holding `pixels` in `colour`, each widened to the square [low, high]^2 around it,
// and white elsewhere; pixels outside the picture are dropped.
Canvas PictureOf(const std::vector<Point>& pixels, Colour colour, int low = 0, int high = 0) {
  Canvas picture;
  for (const Point p : pixels) {
    for (int oy = low; oy <= high; ++oy) {
      // Relies on SetPixel to drop what falls outside the picture, which has its own test below.
      for (int ox = low; ox <= high; ++ox) picture.SetPixel(p.x + ox, p.y + oy, colour);
    }
  }
  return picture;
}

// Leaves the pen colour at its default, which the callers expect to be black. The canvas is
// returned whole, so they can also read where the pen ended.
Canvas LineOnBlank(Point from, Point to, int pen_width = 1) {
  Canvas canvas;
  canvas.SetPenWidth(pen_width);
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
  return canvas;
}

// Both the bounds and the count are needed: bounds alone would miss a hole, and a count alone
// would miss a shifted rectangle. The case from INT_MIN to INT_MAX has a width that does not fit
// in an int, so the sides have to be clipped before they are subtracted.
TEST(CanvasFillRect, CoversLeftTopToRightBottomExcludedAndClips) {
  struct Case {
    const char* name;
    Rect rect;
    std::optional<Rect> painted;
  };
  const Case cases[] = {
      {"inside", {10, 20, 15, 23}, Rect{10, 20, 15, 23}},
      {"one pixel", {7, 8, 8, 9}, Rect{7, 8, 8, 9}},
      {"zero width", {10, 20, 10, 30}, std::nullopt},
      {"zero height", {10, 20, 30, 20}, std::nullopt},
      {"right left of left", {30, 20, 10, 40}, std::nullopt},
      {"over the top-left corner", {-5, -7, 3, 2}, Rect{0, 0, 3, 2}},
      {"over the bottom-right corner", {535, 280, 600, 400}, Rect{535, 280, kW, kH}},
      {"wider than the picture", {INT_MIN, -1, INT_MAX, 1}, Rect{0, 0, kW, 1}},
      {"left of the picture", {-20, 10, 0, 20}, std::nullopt},
      {"below the picture", {10, kH, 20, kH + 5}, std::nullopt},
      {"whole picture", {0, 0, kW, kH}, kWholePicture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas;
    canvas.SetBrushColour(clBlue);
    canvas.FillRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
    EXPECT_EQ(PaintedBounds(canvas), c.painted);
    const int area = c.painted ? c.painted->Width() * c.painted->Height() : 0;
    EXPECT_EQ(CountColour(canvas, clBlue), area);
  }
}

TEST(CanvasSetPixel, PaintsInsideAndIgnoresOutside) {
  const Point inside[] = {{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}, {250, 147}};
  for (const Point p : inside) {
    SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
    Canvas canvas;
    canvas.SetPixel(p.x, p.y, clPurple);
    EXPECT_EQ(PaintedBounds(canvas), (Rect{p.x, p.y, p.x + 1, p.y + 1}));
    EXPECT_EQ(canvas.Pixel(p.x, p.y), clPurple);
  }
  // A point such as (kW, 0) would fall on the next row if only its offset in a row-by-row buffer
  // were checked, so each coordinate has to be tested by itself. The extreme ints would overflow
  // such an offset.
  const Point outside[] = {{-1, 0},           {kW, 0},      {0, -1},
                           {0, kH},           {-1, -1},     {kW, kH},
                           {INT_MIN, 0},      {0, INT_MAX}, {INT_MAX, INT_MAX},
                           {INT_MIN, INT_MIN}};
  for (const Point p : outside) {
    SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
    Canvas canvas;
    canvas.SetPixel(p.x, p.y, clPurple);
    EXPECT_EQ(PaintedBounds(canvas), std::nullopt);
  }
}

// The first line paints columns 1 to 3 and leaves (4, 1) to the second, which starts there. Joined
// lines thus paint a corner once, and the last end, (4, 4), stays blank.
TEST(CanvasLineTo, ExcludesTheEndPixelAndMovesThePen) {
  Canvas canvas;
  canvas.MoveTo(1, 1);
  canvas.LineTo(4, 1);
  EXPECT_EQ(canvas.PenPosition(), (Point{4, 1}));
  canvas.LineTo(4, 4);
  EXPECT_EQ(canvas.PenPosition(), (Point{4, 4}));
  EXPECT_TRUE(PixelsAre(canvas, {0, 0, 6, 6},
                        {
                            "......",
                            ".####.",
                            "....#.",
                            "....#.",
                            "......",
                            "......",
                        }));
}

// With no step to take there is no pixel to stamp, so a wide pen leaves no square either.
TEST(CanvasLineTo, ZeroLengthDrawsNothing) {
  for (const int width : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "pen width " << width);
    const Canvas canvas = LineOnBlank({100, 100}, {100, 100}, width);
    EXPECT_EQ(PaintedBounds(canvas), std::nullopt);
    EXPECT_EQ(canvas.PenPosition(), (Point{100, 100}));
  }
}

// The pen keeps the end as given and not a clipped one, so a following line would start from the
// true point. Both differences here are too large for an int.
TEST(CanvasLineTo, MovesThePenToAnEndOutsideThePicture) {
  Canvas canvas;
  canvas.MoveTo(-10000, 5);
  canvas.LineTo(INT_MAX, INT_MIN);
  EXPECT_EQ(canvas.PenPosition(), (Point{INT_MAX, INT_MIN}));
}

TEST(CanvasLineTo, StepsAlongTheMajorAxisRoundingHalfUp) {
  // From the centre to ends in every octant, on the axes and diagonals, and with slopes of
  // exactly one half, where every other step rounds a half.
  const Point centre{270, 142};
  // The signs matter for the halves: with (20, 10) step 1 lies at +0.5 and moves one row down,
  // while with (-20, -10) it lies at -0.5 and stays on the row.
  const Point deltas[] = {
      {20, 0},  {0, 20},  {-20, 0},  {0, -20},  {20, 20},  {20, -20}, {-20, 20},  {-20, -20},
      {20, 7},  {7, 20},  {-20, 7},  {-7, 20},  {20, -7},  {7, -20},  {-20, -7},  {-7, -20},
      {20, 10}, {10, 20}, {-20, 10}, {-10, 20}, {20, -10}, {10, -20}, {-20, -10}, {-10, -20},
      {1, 0},   {0, -1},  {1, 1},    {2, 1},    {-2, -1},  {1, 2},    {-1, -2},   {137, -61},
  };
  for (const Point d : deltas) {
    SCOPED_TRACE(testing::Message() << "delta (" << d.x << ", " << d.y << ")");
    const Point to{centre.x + d.x, centre.y + d.y};
    EXPECT_TRUE(
        MatchesPicture(LineOnBlank(centre, to), PictureOf(LinePixels(centre, to), clBlack)));
  }
}

TEST(CanvasLineTo, RoundsHalfStepsDownwardsAndRightwards) {
  // Half up means towards larger coordinates whichever way the line runs.
  Canvas canvas;
  canvas.MoveTo(0, 0);
  canvas.LineTo(2, 1);  // (1, 0.5) -> (1, 1)
  canvas.MoveTo(6, 1);
  canvas.LineTo(4, 0);  // (5, 0.5) -> (5, 1)
  canvas.MoveTo(0, 3);
  canvas.LineTo(1, 5);  // (0.5, 4) -> (1, 4)
  EXPECT_TRUE(PixelsAre(canvas, {0, 0, 7, 6},
                        {
                            "#......",
                            ".#...##",
                            ".......",
                            "#......",
                            ".#.....",
                            ".......",
                        }));
}

// Clipping has to keep counting steps from the true start: beginning afresh at the picture's edge
// would change the rounding and move pixels by one. The line along row -1 must show nothing at
// all.
TEST(CanvasLineTo, ClipsWithoutChangingThePixelsOfTheLine) {
  // Traces start far left of the picture; what shows must be exactly the unclipped line.
  const Segment lines[] = {
      {{-10000, 147}, {5, 30}},     {{5, 30}, {-10000, 147}}, {{-10000, 300}, {600, -40}},
      {{270, -9000}, {300, 9000}},  {{9000, 10}, {-20, 200}}, {{-500, -500}, {1000, 1000}},
      {{540, 284}, {20000, 20001}}, {{-3, 284}, {8000, 285}}, {{100, -1}, {400, -1}},
  };
  for (const Segment& line : lines) {
    SCOPED_TRACE(testing::Message() << line);
    EXPECT_TRUE(MatchesPicture(LineOnBlank(line.from, line.to),
                               PictureOf(LinePixels(line.from, line.to), clBlack)));
  }
}

// floor(a / b) for b > 0 in exact integers.
__extension__ using Int128 = __int128;
// Integer division rounds towards zero, so a negative quotient may come out one too high: -1 / 2
// gives 0, and as 0 * 2 > -1 the result becomes -1. The quotient must fit in 64 bits.
std::int64_t FloorDivide(Int128 a, Int128 b) {
  const Int128 q = a / b;
  return static_cast<std::int64_t>(q * b > a ? q - 1 : q);
}

// The visible part of a 1-pixel line with far ends: each visible major coordinate gives its
// step, and the step its minor coordinate, in exact integers, without walking the line.
std::vector<Point> VisiblePixelsOfLongLine(Point from, Point to) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int major_limit = x_major ? kW : kH;
  const std::int64_t major_start = x_major ? from.x : from.y;
  const std::int64_t major_delta = x_major ? dx : dy;
  const std::int64_t minor_start = x_major ? from.y : from.x;
  const std::int64_t minor_delta = x_major ? dy : dx;
  std::vector<Point> pixels;
  for (int major = 0; major < major_limit; ++major) {
    // Turns start + k or start - k round to find the step that reaches this column or row. Steps
    // before the start, and the end itself, are skipped; with n at 0 every step is skipped, so
    // nothing is divided by 0.
    const std::int64_t k = major_delta < 0 ? major_start - major : major - major_start;
    if (k < 0 || k >= n) continue;
    // The same rounding as in LinePixels, brought over one denominator: floor(k * delta / n + 1/2)
    // is floor((2 * k * delta + n) / (2 * n)). For k = 1, delta = 1 and n = 2 that is 4 / 4 = 1.
    // Across the full int range k and delta both come near 2^32, so the product needs more than 64
    // bits.
    const std::int64_t minor =
        minor_start + FloorDivide(Int128{2} * k * minor_delta + n, Int128{2} * n);
    if (minor < INT_MIN || minor > INT_MAX) continue;
    const auto m = static_cast<int>(minor);
    // Only the major coordinate is known to be inside the picture; PictureOf drops the pixels
    // whose minor one is not.
    pixels.push_back(x_major ? Point{major, m} : Point{m, major});
  }
  return pixels;
}

TEST(CanvasLineTo, FarEndsGiveTheExactVisiblePart) {
  // From -kFar to kFar is 2^31, one more than INT_MAX, and the line from INT_MIN to INT_MAX is
  // 2^32 - 1 long. The lengths therefore need a wider type than the coordinates.
  constexpr int kFar = 1 << 30;
  const Segment lines[] = {
      {{-kFar, 147}, {kFar, 150}},        {{kFar, 20}, {-kFar, 274}},
      {{270, -kFar}, {271, kFar}},        {{-kFar, -kFar}, {kFar, kFar}},
      {{kFar, -kFar + 5}, {-kFar, kFar}}, {{-kFar, kFar - 1}, {kFar - 3, -kFar}},
      {{-kFar, 100}, {kFar, 101}},        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}},
      {{INT_MAX, 0}, {INT_MIN, 284}},     {{-kFar, 3}, {4, 2}},
  };
  for (const Segment& line : lines) {
    SCOPED_TRACE(testing::Message() << line);
    const std::vector<Point> visible = VisiblePixelsOfLongLine(line.from, line.to);
    // Keeps the comparison from passing on two blank pictures.
    EXPECT_FALSE(visible.empty());
    EXPECT_TRUE(MatchesPicture(LineOnBlank(line.from, line.to), PictureOf(visible, clBlack)));
  }
}

TEST(CanvasLineTo, WidePensStampSquares) {
  // Pixels (2, 1), (3, 2), (4, 2), (5, 3) of the 1-pixel line, each widened.
  Canvas two;
  // Width 2 widens a pixel to the right and down: (2, 1) covers columns 2 and 3 of rows 1 and 2.
  two.SetPenWidth(2);
  two.MoveTo(2, 1);
  two.LineTo(6, 3);
  EXPECT_TRUE(PixelsAre(two, {0, 0, 8, 6},
                        {
                            "........",
                            "..##....",
                            "..####..",
                            "...####.",
                            ".....##.",
                            "........",
                        }));
  Canvas three;
  // Width 3 is centred on the pixel: (2, 1) covers columns 1 to 3 of rows 0 to 2.
  three.SetPenWidth(3);
  three.MoveTo(2, 1);
  three.LineTo(6, 3);
  EXPECT_TRUE(PixelsAre(three, {0, 0, 8, 6},
                        {
                            ".###....",
                            ".#####..",
                            ".######.",
                            "..#####.",
                            "....###.",
                            "........",
                        }));
}

// Checks both wide pens against the squares 0 to 1 and -1 to 1 around the pixels of the thin line.
// Several lines leave the picture, so a stamp may be cut or may show although its own pixel does
// not.
TEST(CanvasLineTo, WidePensFollowTheOneLinePixelsEverywhere) {
  const Segment lines[] = {
      {{10, 10}, {60, 10}},     {{60, 30}, {10, 30}},     {{30, 40}, {30, 90}},
      {{50, 90}, {50, 40}},     {{100, 100}, {140, 123}}, {{140, 50}, {100, 73}},
      {{200, 20}, {211, 70}},   {{-10000, 147}, {5, 30}}, {{500, 250}, {600, 300}},
      {{530, 200}, {560, 320}}, {{20, 300}, {-20, 250}},
  };
  for (const Segment& line : lines) {
    SCOPED_TRACE(testing::Message() << line);
    const std::vector<Point> pixels = LinePixels(line.from, line.to);
    EXPECT_TRUE(
        MatchesPicture(LineOnBlank(line.from, line.to, 2), PictureOf(pixels, clBlack, 0, 1)))
        << "pen width 2";
    EXPECT_TRUE(
        MatchesPicture(LineOnBlank(line.from, line.to, 3), PictureOf(pixels, clBlack, -1, 1)))
        << "pen width 3";
  }
}

// The region two pixels around the segment's end points, within the picture: it holds every
// square a stamp of width 3 or less puts down, and a margin that shows any stray neighbour.
Rect WindowAround(Point from, Point to) {
  // Right and bottom are excluded, so adding 3 keeps two pixels past the larger end, as taking 2
  // off does before the smaller one.
  return {
      std::clamp(std::min(from.x, to.x) - 2, 0, kW), std::clamp(std::min(from.y, to.y) - 2, 0, kH),
      std::clamp(std::max(from.x, to.x) + 3, 0, kW), std::clamp(std::max(from.y, to.y) + 3, 0, kH)};
}

// The window as art: '#' on `pixels`, each widened to the square [low, high]^2, '.' elsewhere.
std::vector<std::string> ArtOf(const std::vector<Point>& pixels, Rect window, int low, int high) {
  std::vector<std::string> rows(static_cast<std::size_t>(window.Height()),
                                std::string(static_cast<std::size_t>(window.Width()), '.'));
  for (const Point p : pixels) {
    for (int y = p.y + low; y <= p.y + high; ++y) {
      for (int x = p.x + low; x <= p.x + high; ++x) {
        // Must come before the indexing: a pixel left of or above the window gives a negative
        // difference, which turns into a huge index once cast.
        if (x < window.left || x >= window.right || y < window.top || y >= window.bottom) continue;
        rows[static_cast<std::size_t>(y - window.top)][static_cast<std::size_t>(x - window.left)] =
            '#';
      }
    }
  }
  return rows;
}

// A trace joins each sample to the next: a step into the same or the next column, a few
// rows up or down, anywhere on the picture and at its edges, where the stamps get clipped.
// Each line is compared in the window around it, and nothing may be painted outside it.
TEST(CanvasLineTo, TraceStepsFollowTheOneLinePixelsAtEveryWidth) {
  // The corners and edges, points close to them, one inside, and starts one pixel off each side,
  // where part of a step or of its stamps is cut.
  const Point starts[] = {{0, 0},      {1, 1},      {270, 147},  {kW - 2, kH - 2},
                          {kW - 1, 5}, {7, kH - 1}, {kW - 3, 2}, {2, kH - 3},
                          {-1, 100},   {300, -1},   {300, kH},   {kW, 40}};
  const struct {
    int width;
    int low;
    int high;
  } pens[] = {{1, 0, 0}, {2, 0, 1}, {3, -1, 1}};
  for (const Point from : starts) {
    // Four column steps by nineteen row steps give 76 lines from each start, including the one of
    // no length at (0, 0).
    for (int dx = -1; dx <= 2; ++dx) {
      for (int dy = -9; dy <= 9; ++dy) {
        const Point to{from.x + dx, from.y + dy};
        const std::vector<Point> pixels = LinePixels(from, to);
        const Rect window = WindowAround(from, to);
        for (const auto& pen : pens) {
          SCOPED_TRACE(testing::Message() << Segment({from, to}) << " width " << pen.width);
          const Canvas canvas = LineOnBlank(from, to, pen.width);
          EXPECT_TRUE(PixelsAre(canvas, window, ArtOf(pixels, window, pen.low, pen.high)));
          // White pixels in the whole picture must equal those inside the window plus the full
          // area outside it. One painted pixel beyond the window makes the left side smaller.
          EXPECT_EQ(CountColour(canvas, clWhite), kW * kH - window.Width() * window.Height() +
                                                      CountColour(canvas, clWhite, window))
              << "painted outside " << window;
        }
      }
    }
  }
}

// The reach follows from the squares. Width 3 on row -1 covers rows -2 to 0 and shows on row 0,
// while on row -2 it stops at row -1. Width 2 extends right and down only, so it shows from above
// or the left but not from the right or below. The diagonal's first stamp, around (-1, 1), covers
// column 0 in rows 0 to 2, and the next one is already out of reach.
TEST(CanvasLineTo, WidePensReachInFromJustOutsideThePicture) {
  // A line off the picture still paints the edge its squares overlap.
  const struct {
    const char* name;
    int width;
    Point from;
    Point to;
    std::optional<Rect> painted;
  } cases[] = {
      {"width 3 above the top", 3, {-10, -1}, {600, -1}, Rect{0, 0, kW, 1}},
      {"width 3 two above the top", 3, {-10, -2}, {600, -2}, std::nullopt},
      {"width 3 right of the edge", 3, {kW, -5}, {kW, 400}, Rect{kW - 1, 0, kW, kH}},
      {"width 3 below the bottom", 3, {600, kH}, {-10, kH}, Rect{0, kH - 1, kW, kH}},
      {"width 3 left of the edge", 3, {-1, 400}, {-1, -5}, Rect{0, 0, 1, kH}},
      {"width 2 above the top", 2, {-10, -1}, {600, -1}, Rect{0, 0, kW, 1}},
      {"width 2 left of the edge", 2, {-1, 400}, {-1, -5}, Rect{0, 0, 1, kH}},
      {"width 2 right of the edge", 2, {kW, -5}, {kW, 400}, std::nullopt},
      {"width 2 below the bottom", 2, {600, kH}, {-10, kH}, std::nullopt},
      {"width 3 diagonal past the corner", 3, {-1, 1}, {-200, 200}, Rect{0, 0, 1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PaintedBounds(LineOnBlank(c.from, c.to, c.width)), c.painted);
  }
}

// As the end is excluded, a line has to aim one past the last pixel to paint it. The two lines
// share the bottom-right corner, hence kW + kH - 1.
TEST(CanvasLineTo, ReachesTheLastColumnAndRow) {
  Canvas canvas;
  canvas.SetPenColour(clRed);
  canvas.MoveTo(0, kH - 1);
  canvas.LineTo(kW, kH - 1);
  canvas.MoveTo(kW - 1, 0);
  canvas.LineTo(kW - 1, kH);
  EXPECT_EQ(CountColour(canvas, clRed, {0, kH - 1, kW, kH}), kW);
  EXPECT_EQ(CountColour(canvas, clRed, {kW - 1, 0, kW, kH}), kH);
  EXPECT_EQ(CountColour(canvas, clRed), kW + kH - 1);
}

// Trace-like polylines: eight samples a column, each a few rows from the one before, with the
// runs of equal rows, edges, excursions out of the picture and jumps of a noisy trace.
std::vector<Point> TraceLikePolyline(std::uint32_t seed, Point start, int count, int spread) {
  std::uint32_t state = seed;
  const auto next = [&state](int below) {
    // Unsigned arithmetic wraps by definition, so a seed gives the same polyline on every
    // platform.
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so they are shifted out before
    // the remainder is taken. The result is 0 to below - 1, and below must be positive.
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
  };
  std::vector<Point> points;
  Point at = start;
  for (int i = 1; i <= count; ++i) {
    // Counting from 1, the first seven points stay in the start column; after that each column
    // gets eight. A count of 4008 ends 501 columns to the right.
    at.x = start.x + i / 8;
    // Of sixteen draws one jumps by -200 to 199 rows, two keep the row, and thirteen move by at
    // most spread rows either way.
    switch (next(16)) {
      case 0:
        at.y += next(400) - 200;  // a jump, often out of the picture and back
        break;
      case 1:
      case 2:
        break;  // the same row
      default:
        at.y += next(2 * spread + 1) - spread;
    }
    points.push_back(at);
  }
  return points;
}

// LineTo is the reference here, for every pen width. The counts 1 and 0 cover a single line and an
// empty list, after which the pen must still be at the start.
TEST(CanvasPolylineTo, PaintsWhatItsLinesPaintOneByOne) {
  const struct {
    Point start;
    int count;
    int spread;
  } polylines[] = {
      {{0, 142}, 4008, 6},   {{0, 142}, 4008, 1},      {{0, 0}, 600, 3},
      {{0, kH - 1}, 600, 3}, {{kW - 40, 100}, 400, 9},  // past the right edge
      {{-3, 60}, 200, 4},                               // from left of the picture
      {{5, 1}, 300, 2},  // along the top, where a wide pen's stamps leave it
      {{100, 142}, 1, 5},    {{100, 142}, 0, 5},
  };
  for (const auto& polyline : polylines) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      const std::vector<Point> points =
          TraceLikePolyline(seed, polyline.start, polyline.count, polyline.spread);
      for (int width = 1; width <= 3; ++width) {
        SCOPED_TRACE(testing::Message()
                     << "from (" << polyline.start.x << ", " << polyline.start.y << "), "
                     << polyline.count << " points, seed " << seed << ", width " << width);
        Canvas one_by_one;
        Canvas polyline_canvas;
        // Both canvases get the same pen and start, so any difference comes from the way the lines
        // are drawn.
        for (Canvas* canvas : {&one_by_one, &polyline_canvas}) {
          canvas->SetPenWidth(width);
          canvas->SetPenColour(clBlue);
          canvas->MoveTo(polyline.start.x, polyline.start.y);
        }
        for (const Point p : points) one_by_one.LineTo(p.x, p.y);
        polyline_canvas.PolylineTo(points);
        EXPECT_TRUE(MatchesPicture(polyline_canvas, one_by_one));
        EXPECT_EQ(polyline_canvas.PenPosition(), one_by_one.PenPosition());
      }
    }
  }
}

// Nine separate SetPixel calls make the reference, so clipping has to be decided pixel by pixel.
// Around (-1, -1) only (0, 0) shows, around (kW, kH) only the last pixel, and around (-2, 40)
// none.
TEST(CanvasSetPixelsAround, PaintsTheNinePixelsSetPixelWould) {
  const Point centres[] = {{270, 142}, {1, 1},       {kW - 2, kH - 2}, {0, 50},  {kW - 1, 50},
                           {50, 0},    {50, kH - 1}, {-1, -1},         {kW, kH}, {-2, 40}};
  for (const Point centre : centres) {
    SCOPED_TRACE(testing::Message() << "around (" << centre.x << ", " << centre.y << ")");
    Canvas expected;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) expected.SetPixel(centre.x + dx, centre.y + dy, clRed);
    }
    Canvas canvas;
    canvas.SetPixelsAround(centre.x, centre.y, clRed);
    EXPECT_TRUE(MatchesPicture(canvas, expected));
  }
}

// The cell of `code_point`'s glyph at (x, y), its ink in `ink` on `paper`.
testing::AssertionResult GlyphAt(const Canvas& canvas, int x, int y, const BitmapFont& font,
                                 char32_t code_point, Colour ink, Colour paper) {
  const BitmapGlyph& glyph = GlyphFor(font, code_point);
  std::vector<std::string> art;
  for (int row = 0; row < font.height; ++row) {
    std::string line;
    for (int col = 0; col < glyph.advance; ++col) {
      // Bit 0 of a row is its leftmost column, so the art reads from left to right as the bits go
      // up.
      line += ((glyph.rows[static_cast<std::size_t>(row)] >> col) & 1u) != 0 ? 'i' : 'p';
    }
    art.push_back(line);
  }
  return PixelsAre(canvas, {x, y, x + glyph.advance, y + font.height}, art,
                   {{'i', ink}, {'p', paper}});
}

// The cell is opaque: paper and ink together fill its whole area, so no white shows through. The
// pen moves right by the text's width and stays on its row, and each glyph starts where the
// advances before it end.
TEST(CanvasTextOut, PaintsTheOpaqueCellAndMovesThePen) {
  for (const int points : {8, 12}) {
    SCOPED_TRACE(testing::Message() << points << " points");
    const BitmapFont& font = FontOfSize(points);
    Canvas canvas;
    canvas.SetFontSize(points);
    canvas.SetBrushColour(clGreen);
    canvas.SetFontColour(clRed);
    canvas.TextOut(30, 40, "1 V/div");
    const int width = TextWidth(font, "1 V/div");
    EXPECT_EQ(canvas.PenPosition(), (Point{30 + width, 40}));
    const Rect cell{30, 40, 30 + width, 40 + font.height};
    EXPECT_EQ(PaintedBounds(canvas), cell);
    const int area = width * font.height;
    EXPECT_EQ(CountColour(canvas, clGreen, cell) + CountColour(canvas, clRed, cell), area);
    EXPECT_GT(CountColour(canvas, clRed, cell), 0);
    const int one = GlyphFor(font, '1').advance;
    EXPECT_TRUE(GlyphAt(canvas, 30, 40, font, '1', clRed, clGreen));
    EXPECT_TRUE(GlyphAt(canvas, 30 + one, 40, font, ' ', clRed, clGreen));
    EXPECT_TRUE(
        GlyphAt(canvas, 30 + one + GlyphFor(font, ' ').advance, 40, font, 'V', clRed, clGreen));
  }
}

TEST(CanvasTextOut, DrawsTheMicroSignAndAQuestionMarkForUnknownCharacters) {
  const BitmapFont& font = FontOfSize(12);
  const BitmapGlyph& question = GlyphFor(font, '?');
  const BitmapGlyph& micro = GlyphFor(font, U'\u00B5');
  // The cases below would prove little without these two facts: the micro sign has a glyph of its
  // own and the accented letter falls back to the question mark. Comparing addresses tells whether
  // two lookups gave the same glyph.
  ASSERT_NE(&micro, &question);
  ASSERT_EQ(&GlyphFor(font, U'\u00E9'), &question);

  const struct {
    const char* name;
    const char* utf8;
    char32_t shown;
  } cases[] = {
      {"micro sign", "\xC2\xB5", U'\u00B5'},
      {"letter the face lacks", "\xC3\xA9", '?'},
      {"stray Latin-1 byte", "\xB5", '?'},
      {"truncated sequence", "\xC2", '?'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas;
    canvas.SetFontSize(12);
    canvas.TextOut(5, 0, c.utf8);
    EXPECT_TRUE(GlyphAt(canvas, 5, 0, font, c.shown, clBlack, clWhite));
    // Moving by one advance means that each bad sequence gives a single question mark, however
    // many bytes it has.
    EXPECT_EQ(canvas.PenPosition().x, 5 + GlyphFor(font, c.shown).advance);
    EXPECT_GT(CountColour(canvas, clBlack), 0);
  }
}

TEST(CanvasTextOut, ClipsAtThePictureEdges) {
  for (const int points : {8, 12}) {
    SCOPED_TRACE(testing::Message() << points << " points");
    const BitmapFont& font = FontOfSize(points);
    const int width = TextWidth(font, "88");
    Canvas canvas;
    canvas.SetFontSize(points);
    canvas.SetBrushColour(clBlue);
    canvas.TextOut(-4, -5, "88");
    EXPECT_EQ(canvas.PenPosition(), (Point{-4 + width, -5}));
    canvas.TextOut(kW - 3, kH - 2, "88");
    EXPECT_EQ(PaintedBounds(canvas), kWholePicture);
    // The first text loses 4 columns and 5 rows at the top left, and the second keeps only 3
    // columns by 2 rows at the bottom right. Counting what is no longer white takes in paper and
    // ink alike.
    const int top_left = (width - 4) * (font.height - 5);
    EXPECT_EQ(CountColour(canvas, clWhite), kW * kH - top_left - 3 * 2);
    EXPECT_EQ(CountColour(canvas, clWhite, {0, 0, width - 4, font.height - 5}), 0);
    EXPECT_EQ(CountColour(canvas, clWhite, {kW - 3, kH - 2, kW, kH}), 0);
  }
}

// The pen still goes to the position given, although no cell is painted.
TEST(CanvasTextOut, EmptyTextDrawsNothing) {
  Canvas canvas;
  canvas.SetBrushColour(clBlue);
  canvas.TextOut(10, 10, "");
  EXPECT_EQ(PaintedBounds(canvas), std::nullopt);
  EXPECT_EQ(canvas.PenPosition(), (Point{10, 10}));
}

// The limits are widths and heights in pixels that the texts of the picture must keep to; a
// changed font has to meet them at both sizes.
TEST(BitmapFont, FitsThePictureLayout) {
  const BitmapFont& small = FontOfSize(8);
  const BitmapFont& large = FontOfSize(12);
  for (const char digit : std::string("0123456789")) {
    SCOPED_TRACE(digit);
    EXPECT_LE(GlyphFor(small, static_cast<char32_t>(digit)).advance, 6);
  }
  EXPECT_LE(large.height, 20);
  EXPECT_LE(TextWidth(large, "500 mV/div"), 94);
  EXPECT_LE(TextWidth(large, "500 \xC2\xB5V/div"), 94);
  EXPECT_LE(TextWidth(large, "100 ms/div"), 100);
}

TEST(BitmapFont, KeepsInkWithinEachCell) {
  for (const BitmapFont* font : {&FontOfSize(8), &FontOfSize(12)}) {
    SCOPED_TRACE(testing::Message() << font->points << " points");
    for (int i = 0; i < kGlyphCount; ++i) {
      const BitmapGlyph& glyph = font->glyphs[static_cast<std::size_t>(i)];
      SCOPED_TRACE(i);
      EXPECT_GT(glyph.advance, 0);
      // Also keeps the shift below valid, as a 32-bit value must not be shifted by 32 or more.
      EXPECT_LT(glyph.advance, 32);
      for (int row = 0; row < kMaxGlyphRows; ++row) {
        const std::uint32_t bits = glyph.rows[static_cast<std::size_t>(row)];
        // In a row of the face, only bits from the advance upwards are stray: with an advance of
        // 6, bits 0 to 5 may hold ink. Rows past the font's height must be empty, so there every
        // bit counts.
        const std::uint32_t outside = row < font->height ? bits >> glyph.advance : bits;
        EXPECT_EQ(outside, 0u) << "row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace morvane
