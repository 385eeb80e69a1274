// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/markers_legends.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/instrument_state.h"
#include "render/canvas.h"
#include "render/start_up_state.h"
#include "support/pixel_assertions.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

// The marker's pattern, x 501..511, rows Y - 3 .. Y + 7.
const std::vector<std::string> kMarkerArt = {
    "...X.......",  //
    "..XX.......",  //
    ".XXX.......",  //
    "XXXXXXXXX..",  //
    ".XXX....X..",  //
    "..XX....X..",  //
    "...X..XXXXX",  //
    "...........",  //
    ".......XXX.",  //
    "...........",  //
    "........X..",  //
};

struct TextAt {
  int x;
  int y;
  int points;
  Colour colour;
  std::string text;
};

void DrawText(Canvas& canvas, const TextAt& t) {
  canvas.SetFontSize(t.points);
  canvas.SetFontColour(t.colour);
  canvas.TextOut(t.x, t.y, t.text);
}

// A marker drawn from the art above, then its digit rendered alone where it belongs.
struct MarkerAt {
  int ch;
  int row;
  int slot;  // 1 for the first marker drawn
};

Canvas ExpectedMarkers(const std::vector<MarkerAt>& markers) {
  Canvas canvas;
  for (const MarkerAt& m : markers) {
    for (std::size_t dy = 0; dy < kMarkerArt.size(); ++dy) {
      for (std::size_t dx = 0; dx < kMarkerArt[dy].size(); ++dx) {
        if (kMarkerArt[dy][dx] != 'X') continue;
        canvas.SetPixel(501 + static_cast<int>(dx), m.row - 3 + static_cast<int>(dy),
                        ChannelColour(m.ch));
      }
    }
    DrawText(canvas, {506 + 6 * m.slot, m.row - 6, 8, ChannelColour(m.ch), std::to_string(m.ch)});
  }
  return canvas;
}

class MarkersTest : public testing::Test {
protected:
  void SetUp() override { PrepareStartUpState(); }

  // Channel ch active, its 0 V level `divisions` above the centre.
  static void Activate(int ch, double divisions) {
    Forme[ch] = FormeSinus;
    DecalageVertical[ch] = divisions * Gain[ch];
  }
};

TEST_F(MarkersTest, PatternIsAnArrowAndAnEarthSymbol) {
  Forme = {};
  Activate(1, 0);
  Canvas canvas;
  DrawChannelMarkers(canvas);
  std::vector<std::string> art = {"............"};  // row 143, x 500..511
  for (const std::string& line : kMarkerArt) {
    std::string row = "." + line;
    for (char& c : row) c = c == 'X' ? 'R' : '.';
    art.push_back(row);
  }
  art.push_back("............");  // row 155
  EXPECT_TRUE(PixelsAre(canvas, {500, 143, 512, 156}, art));
}

// D = (4 Gain - position) * 256 / (8 Gain): 0 and 256 are still drawn (rows 19 and 275),
// anything beyond takes neither a marker nor a digit slot.
TEST_F(MarkersTest, MarkerRowFollowsThePosition) {
  const struct {
    std::string name;
    int gain_index;
    double divisions;
    int row;  // 0: no marker
  } cases[] = {
      {"centre", 18, 0, 147},          {"half a division up", 18, 0.5, 131},
      {"top, D = 0", 18, 4, 19},       {"bottom, D = 256", 18, -4, 275},
      {"top at 20 mV", 13, 4, 19},     {"bottom at 20 mV", 13, -4, 275},
      {"above the top", 18, 4.001, 0}, {"below the bottom", 18, -4.001, 0},
      {"far above", 0, 1e300, 0},      {"far below", 0, -1e300, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrepareStartUpState();
    Forme = {};
    SetGainIndex(2, c.gain_index);
    Activate(2, c.divisions);
    Canvas canvas;
    DrawChannelMarkers(canvas);
    if (c.row == 0) {
      EXPECT_EQ(PaintedBounds(canvas), std::nullopt);
    } else {
      EXPECT_TRUE(MatchesPicture(canvas, ExpectedMarkers({{2, c.row, 1}})));
    }
  }
}

constexpr double kOff = std::numeric_limits<double>::quiet_NaN();

// Digits take the slots 512, 518, 524, 530 in the order markers are drawn, whichever
// channels these are; where markers overlap the higher channel shows.
TEST_F(MarkersTest, DigitSlotsCountDrawnMarkers) {
  const struct {
    std::string name;
    std::vector<double> divisions;  // per channel 1..4; NaN for off
    std::vector<MarkerAt> expected;
  } cases[] = {
      {"start-up: blue over red", {0, 0, kOff, kOff}, {{1, 147, 1}, {2, 147, 2}}},
      {"only 3 and 4", {kOff, kOff, 1, -1}, {{3, 115, 1}, {4, 179, 2}}},
      {"1 off screen", {5, 2, kOff, kOff}, {{2, 83, 1}}},
      {"all four", {3, 1, -1, -3}, {{1, 51, 1}, {2, 115, 2}, {3, 179, 3}, {4, 243, 4}}},
      {"all off", {kOff, kOff, kOff, kOff}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrepareStartUpState();
    Forme = {};
    for (int ch = 1; ch <= 4; ++ch) {
      const double divisions = c.divisions[static_cast<std::size_t>(ch - 1)];
      if (!std::isnan(divisions)) Activate(ch, divisions);
    }
    Canvas canvas;
    DrawChannelMarkers(canvas);
    EXPECT_TRUE(MatchesPicture(canvas, ExpectedMarkers(c.expected)));
  }
}

// The 8-point digits are at most 6 pixels wide, so neighbouring slots never touch.
TEST(MarkerDigits, FitTheirSlots) {
  for (const char digit : {'1', '2', '3', '4'}) {
    Canvas canvas;
    DrawText(canvas, {100, 100, 8, clBlack, std::string(1, digit)});
    const auto bounds = PaintedBoundsOf(canvas, clBlack);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_LE(bounds->Width(), 6) << digit;
  }
}

// Legends are packed from the left in channel order, 110 pixels apart, the sensitivity 16
// pixels after the "n:"; the time base always at 440, in black.
TEST_F(MarkersTest, LegendsArePackedFromTheLeft) {
  const struct {
    std::string name;
    std::vector<int> gain_index;  // per channel 1..4; -1 for off
    int time_base_index;
    std::vector<TextAt> expected;
  } cases[] = {
      {"start-up",
       {18, 18, -1, -1},
       18,
       {{0, 0, 12, clRed, "1:"},
        {16, 0, 12, clRed, "1 V/div"},
        {110, 0, 12, clBlue, "2:"},
        {126, 0, 12, clBlue, "1 V/div"},
        {440, 0, 12, clBlack, "1 ms/div"}}},
      {"only 3 and 4",
       {-1, -1, 17, 0},
       9,
       {{0, 0, 12, clGreen, "3:"},
        {16, 0, 12, clGreen, "500 mV/div"},
        {110, 0, 12, clPurple, "4:"},
        {126, 0, 12, clPurple, "1 µV/div"},
        {440, 0, 12, clBlack, "1 µs/div"}}},
      {"all four",
       {26, 0, 13, 18},
       33,
       {{0, 0, 12, clRed, "1:"},
        {16, 0, 12, clRed, "500 V/div"},
        {110, 0, 12, clBlue, "2:"},
        {126, 0, 12, clBlue, "1 µV/div"},
        {220, 0, 12, clGreen, "3:"},
        {236, 0, 12, clGreen, "20 mV/div"},
        {330, 0, 12, clPurple, "4:"},
        {346, 0, 12, clPurple, "1 V/div"},
        {440, 0, 12, clBlack, "100 s/div"}}},
      {"all off", {-1, -1, -1, -1}, 0, {{440, 0, 12, clBlack, "1 ns/div"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrepareStartUpState();
    for (int ch = 1; ch <= 4; ++ch) {
      const int index = c.gain_index[static_cast<std::size_t>(ch - 1)];
      Forme[ch] = index < 0 ? FormeOff : FormeRectangle;
      if (index >= 0) SetGainIndex(ch, index);
    }
    IndexBasedetemps = c.time_base_index;
    Canvas canvas;
    DrawLegends(canvas);
    Canvas expected;
    for (const TextAt& t : c.expected) DrawText(expected, t);
    EXPECT_TRUE(MatchesPicture(canvas, expected));
    // The 12-point text stays in the legend band, above the frame's top row.
    EXPECT_LE(PaintedBounds(canvas)->bottom, 20);
  }
}

// A channel whose marker is off the screen keeps its legend.
TEST_F(MarkersTest, OffScreenChannelKeepsItsLegend) {
  DecalageVertical[1] = 10;
  Canvas markers;
  DrawChannelMarkers(markers);
  EXPECT_EQ(CountColour(markers, clRed), 0);
  Canvas legends;
  DrawLegends(legends);
  EXPECT_GT(CountColour(legends, clRed, {0, 0, 110, 20}), 0);
}

}  // namespace
}  // namespace morvane
