// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ctime>

#include <limits>
#include <vector>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/canvas.h"
#include "render/fake_host.h"
#include "render/markers_legends.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"
#include "render/synthesis.h"
#include "support/pixel_assertions.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

class Coupling : public testing::Test {
protected:
  void SetUp() override {
    PrepareStartUpState();
    SetNoiseClock(FixedClock);
  }
  void TearDown() override {
    SetNoiseClock([] { return std::time(nullptr); });
  }

  static std::vector<double> Samples(int ch) {
    std::vector<double> values;
    const ChannelSynthesis synthesis(ch);
    for (int i = 0; i < kSamplesPerSweep; ++i) values.push_back(synthesis.SampleValue(i));
    return values;
  }
};

// 2.3 periods of a sine on a 1.5 V offset: the screen's mean is neither the offset nor 0.
// Every AC sample is the DC sample less the mean of all 4008, summed in extended precision.
TEST_F(Coupling, AcTakesTheScreensMeanAwayFromEverySample) {
  Forme[1] = FormeSinus;
  Frequence[1] = 230;
  Offset[1] = 1.5;
  NiveauBruit[1] = 0;
  SeedNoiseWith(1);
  const std::vector<double> dc = Samples(1);
  Extended sum = 0;
  for (const double v : dc) sum = sum + v;
  const double mean = Store(sum / 4008);
  EXPECT_GT(mean, 1.5);
  Couplage[1] = CouplageAC;
  SeedNoiseWith(1);
  const std::vector<double> ac = Samples(1);
  for (int i = 0; i < kSamplesPerSweep; i += 7) {
    ASSERT_EQ(ac[static_cast<std::size_t>(i)],
              Store(dc[static_cast<std::size_t>(i)] - Extended{mean}))
        << "sample " << i;
  }
}

// The noise rides on the coupled value as on the DC one, with the same draws: a noisy DC
// level under AC is its noise alone, centred on 0 V.
TEST_F(Coupling, AcKeepsTheNoiseAndTakesTheSameDraws) {
  Forme[1] = FormeContinu;
  Offset[1] = 2.75;
  NiveauBruit[1] = 0.1;
  SeedNoiseWith(7);
  const std::vector<double> dc = Samples(1);
  Couplage[1] = CouplageAC;
  SeedNoiseWith(7);
  const std::vector<double> ac = Samples(1);
  for (std::size_t i = 0; i < dc.size(); i += 11) {
    ASSERT_NEAR(ac[i], dc[i] - 2.75, 1e-12) << "sample " << i;
  }
}

// A grounded input shows 0 V whatever the generator does, even settings whose values would
// fault, and still takes its draws: the next channel's noise does not change.
TEST_F(Coupling, GroundIsZeroVoltsAndLeavesTheOtherChannelsNoise) {
  Forme[1] = FormeSinus;
  Forme[2] = FormeContinu;
  SeedNoiseWith(3);
  Samples(1);
  const std::vector<double> after_dc = Samples(2);

  Vpp[1] = std::numeric_limits<double>::max();
  Offset[1] = std::numeric_limits<double>::max();
  NiveauBruit[1] = 5;
  Couplage[1] = CouplageMasse;
  SeedNoiseWith(3);
  for (const double v : Samples(1)) ASSERT_EQ(v, 0.0);
  EXPECT_EQ(Samples(2), after_dc);
}

// The legend marks the coupling after the sensitivity.
TEST_F(Coupling, TheLegendMarksAcAndGround) {
  Forme = {FormeOff, FormeRectangle, FormeSinus, FormeOff, FormeOff};
  Couplage[1] = CouplageAC;
  Couplage[2] = CouplageMasse;
  Canvas canvas;
  DrawLegends(canvas);
  // "1:" and "1 V/div" as ever, then the mark 2 pixels after the label (16 + 49 + 2 = 67).
  EXPECT_GT(CountColour(canvas, clRed, {67, 0, 80, 20}), 0);
  EXPECT_EQ(CountColour(canvas, clRed, {80, 0, 110, 20}), 0);
  EXPECT_TRUE(PixelsAre(canvas, {177, 6, 182, 15},
                        {
                            "..B..",  //
                            "..B..",  //
                            "..B..",  //
                            "..B..",  //
                            "BBBBB",  //
                            ".....",  //
                            ".BBB.",  //
                            ".....",  //
                            "..B..",  //
                        }));
}

// A square on a 2 V offset drawn AC swings about the ground row.
TEST_F(Coupling, AnAcSquareSwingsAboutItsGround) {
  Forme = {FormeOff, FormeRectangle, FormeOff, FormeOff, FormeOff};
  Offset[1] = 2;
  NiveauBruit[1] = 0;
  Frequence[1] = 1000;  // ten whole periods: the mean is the offset
  Couplage[1] = CouplageAC;
  TakeLastValidCopies();
  Canvas canvas;
  FakeHost host(canvas, SelectedChannelTexts());
  RefreshScreen(canvas, host);
  // +-2 V about 0 V: rows 83 and 211, as a DC square with no offset.
  EXPECT_EQ(canvas.Pixel(10, 83), clRed);
  EXPECT_EQ(canvas.Pixel(35, 211), clRed);
  EXPECT_EQ(CountColour(canvas, clRed, {1, 21, 500, 82}), 0);
}

}  // namespace
}  // namespace morvane
