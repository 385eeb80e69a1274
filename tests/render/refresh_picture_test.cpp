// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "model/instrument_state.h"
#include "model/number_text.h"
#include "render/canvas.h"
#include "render/fake_host.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"
#include "support/pixel_assertions.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

ClockSeconds FixedClock() { return 1700000000; }

class RefreshPicture : public testing::Test {
protected:
  void SetUp() override {
    PrepareStartUpState();
    SetNoiseClock(FixedClock);
  }

  // A redraw whose fields show the selected channel's settings, as after its selection.
  Canvas Refresh() {
    FakeHost host(canvas_, SelectedChannelTexts());
    RefreshScreen(canvas_, host);
    EXPECT_TRUE(host.messages.empty());
    return canvas_;
  }

  // Channel ch as a rectangle of 8 samples a period whose levels lie some 3.2e17 pixels
  // above and below the screen: every column it reaches is crossed from top to bottom.
  static void CrossEveryColumn(int ch) {
    Forme[ch] = FormeRectangle;
    SetGainIndex(ch, 0);
    Frequence[ch] = 50000;
    Vpp[ch] = 2e10;
    DutyCycle[ch] = 45;
  }

  Canvas canvas_;
};

TEST_F(RefreshPicture, StartUpMatchesGolden) {
  EXPECT_TRUE(MatchesGolden(Refresh(), "render/golden/startup.png"));
}

// All four channels as dots of size 2 on the solid grid: channel order decides overlaps.
TEST_F(RefreshPicture, FourChannelDotsMatchGolden) {
  Forme = {FormeOff, FormeSinus, FormeRectangle, FormeTriangle, FormeContinu};
  Offset[4] = 1.5;
  DecalageVertical[3] = -1;
  DutyCycle[3] = 25;
  Frequence[3] = 500;
  SetGainIndex(2, 19);
  Grille = 2;
  Vecteur = false;
  EpaisseurVecteur = 2;
  EXPECT_TRUE(MatchesGolden(Refresh(), "render/golden/four_channels_dots.png"));
}

// Whatever the traces drew over it, column 0 is frame black from row 20 to 274, and the
// bands around it white.
TEST_F(RefreshPicture, LeftFrameEdgeIsRepaintedLast) {
  Forme = {};
  CrossEveryColumn(1);
  EpaisseurVecteur = 3;
  const Canvas canvas = Refresh();
  EXPECT_EQ(CountColour(canvas, clBlack, {0, 20, 1, 275}), 255);
  EXPECT_EQ(CountColour(canvas, clWhite, {0, 0, 1, 20}), 20);
  EXPECT_EQ(CountColour(canvas, clWhite, {0, 275, 1, 285}), 10);
  EXPECT_EQ(canvas.PenColour(), clBlack);
  EXPECT_EQ(canvas.PenWidth(), 1);
}

// Outside the screen a trace keeps only the pixel (501, 284), which no clear step covers;
// column 540 is never touched. Channel 3's marker is off the screen in both cases, so
// every green pixel outside the screen but its legend would be the trace's.
TEST_F(RefreshPicture, TracesStayOnTheScreen) {
  const struct {
    std::string name;
    bool vector;
    void (*channel_3)();
    std::string legend;
    int green_on_screen;
  } cases[] = {
      {"lines of 3 crossing every column", true,
       [] {
         CrossEveryColumn(3);
         DecalageVertical[3] = 5e-6;
       },
       "1 µV/div", 499 * 255},
      // Level 0.75 V, 9 divisions above the ground marker, lies on row 283.5.
      {"dots of 3 along the bottom", false,
       [] {
         Forme[3] = FormeContinu;
         Offset[3] = 0.75;
         DecalageVertical[3] = -5;
         NiveauBruit[3] = 0;
       },
       "1 V/div", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Forme = {};
    c.channel_3();
    Vecteur = c.vector;
    EpaisseurVecteur = 3;
    for (int y = 0; y < Canvas::kHeight; ++y) canvas_.SetPixel(540, y, clPurple);
    const Canvas canvas = Refresh();
    EXPECT_EQ(CountColour(canvas, clGreen, {501, 0, 541, 285}), 1);
    EXPECT_EQ(canvas.Pixel(501, 284), clGreen);
    EXPECT_EQ(CountColour(canvas, clGreen, {0, 275, 501, 285}), 0);
    Canvas legend;
    legend.SetFontSize(12);
    legend.SetFontColour(clGreen);
    legend.TextOut(0, 0, "3:");
    legend.TextOut(16, 0, c.legend);
    EXPECT_EQ(CountColour(canvas, clGreen, {0, 0, 501, 20}), CountColour(legend, clGreen));
    EXPECT_EQ(CountColour(canvas, clPurple, {540, 0, 541, 285}), Canvas::kHeight);
    EXPECT_EQ(CountColour(canvas, clGreen, {1, 20, 500, 275}), c.green_on_screen);
  }
}

// Where the same noise-free signal is drawn twice, the higher channel shows.
TEST_F(RefreshPicture, HigherChannelLiesOnTop) {
  Forme = {FormeOff, FormeContinu, FormeContinu, FormeOff, FormeOff};
  NiveauBruit = {};
  Offset[1] = Offset[2] = 1;
  const Canvas canvas = Refresh();
  EXPECT_EQ(CountColour(canvas, clRed, {1, 20, 500, 275}), 0);
  EXPECT_EQ(CountColour(canvas, clBlue, {1, 115, 500, 116}), 499);
}

}  // namespace
}  // namespace morvane
