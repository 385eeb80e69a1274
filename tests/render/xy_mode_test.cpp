// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/xy_mode.h"

#include <gtest/gtest.h>

#include <ctime>

#include "model/instrument_state.h"
#include "render/canvas.h"
#include "render/colours.h"
#include "render/fake_host.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

class XYMode : public testing::Test {
protected:
  void SetUp() override {
    PrepareStartUpState();
    SetNoiseClock(FixedClock);
    VoieX = 1;
    VoieY = 2;
    NiveauBruit = {0, 0, 0, 0, 0};
  }
  void TearDown() override {
    SetNoiseClock([] { return std::time(nullptr); });
  }

  static Canvas Redraw() {
    TakeLastValidCopies();
    Canvas canvas;
    FakeHost host(canvas, SelectedChannelTexts());
    RefreshScreen(canvas, host);
    EXPECT_TRUE(host.messages.empty());
    return canvas;
  }
};

// Across, a division is 50 columns of channel X's sensitivity, 0 V at position 0 on the
// centre column; the position moves it as the vertical position moves a trace up.
TEST_F(XYMode, ColumnsFollowChannelXsSensitivityAndPosition) {
  struct Case {
    int gain_index;
    double position, volts;
    double column;
  };
  const Case kCases[] = {
      {18, 0, 0, 250},    {18, 0, 1, 300},    {18, 0, -5, 0},   {18, 0, 5, 500},
      {17, 0, 1.25, 375}, {18, 1.5, -1, 275}, {19, -2, 2, 250}, {0, 0, 2e-6, 350},
  };
  for (const Case& c : kCases) {
    SetGainIndex(1, c.gain_index);
    DecalageVertical[1] = c.position;
    EXPECT_EQ(ColumnScale(1).ColumnValue(c.volts), c.column) << c.volts << " V";
  }
}

// Two DC levels are one point: X at 1 V and Y at -2 V on 1 V/div lie one division right
// of the centre and two down, the dot in Y's colour and nothing else on the screen.
TEST_F(XYMode, TwoLevelsAreOnePointInYsColour) {
  Forme = {FormeOff, FormeContinu, FormeContinu, FormeOff, FormeOff};
  Offset = {0, 1, -2, 0, 0};
  Vecteur = false;
  const Canvas canvas = Redraw();
  EXPECT_EQ(canvas.Pixel(300, 211), clBlue);
  EXPECT_EQ(CountColour(canvas, clBlue, {1, 21, 500, 274}), 1);
  EXPECT_EQ(CountColour(canvas, clRed, {1, 21, 500, 274}), 0);
}

// Equal sines a quarter period apart draw an ellipse: 2 V is 100 columns across and
// 64 rows up; every pixel of it lies on the ellipse, and it reaches its four ends.
TEST_F(XYMode, SinesAQuarterApartDrawTheirEllipse) {
  Forme = {FormeOff, FormeSinus, FormeSinus, FormeOff, FormeOff};
  Phase[2] = 90;
  const Canvas canvas = Redraw();
  int on = 0;
  for (int y = 21; y < 274; ++y) {
    for (int x = 1; x < 500; ++x) {
      if (canvas.Pixel(x, y) != clBlue) continue;
      ++on;
      const double u = (x + 0.5 - 250) / 100;
      const double v = (y + 0.5 - 147.5) / 64;
      ASSERT_NEAR(u * u + v * v, 1, 0.05) << x << ", " << y;
    }
  }
  EXPECT_GT(on, 300);
  EXPECT_EQ(canvas.Pixel(350, 147), clBlue);
  EXPECT_EQ(canvas.Pixel(150, 147), clBlue);
}

// The legends name both scales in their channels' colours, and only Y's ground is marked.
TEST_F(XYMode, LegendsNameBothScalesAndOnlyYIsMarked) {
  VoieX = 2;
  VoieY = 1;
  const Canvas canvas = Redraw();
  EXPECT_GT(CountColour(canvas, clBlue, {0, 0, 110, 20}), 0);
  EXPECT_GT(CountColour(canvas, clRed, {110, 0, 220, 20}), 0);
  EXPECT_EQ(CountColour(canvas, clBlue, {501, 0, 541, 285}), 0);
  EXPECT_GT(CountColour(canvas, clRed, {501, 0, 541, 285}), 0);
}

}  // namespace
}  // namespace morvane
