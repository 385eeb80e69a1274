// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/math_channel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

#include "model/instrument_state.h"
#include "render/canvas.h"
#include "render/colours.h"
#include "render/fake_host.h"
#include "render/markers_legends.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"
#include "render/sweep_instants.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

class MathChannel : public testing::Test {
protected:
  void SetUp() override {
    PrepareStartUpState();
    SetNoiseClock(FixedClock);
  }
  void TearDown() override {
    SetNoiseClock([] { return std::time(nullptr); });
  }

  // MathValues over sweeps whose first sample is a and b (an empty b: channel off).
  static std::vector<double> FirstValues(double a, std::vector<double> b, int& count) {
    const std::vector<double> first(kSamplesPerSweep, a);
    if (!b.empty()) b.resize(kSamplesPerSweep, b[0]);
    std::vector<double> values(kSamplesPerSweep);
    MathValues(first, b, values, count);
    return values;
  }
};

// The sum of two stored samples carried in extended precision, then stored: rounded twice,
// where one rounding in doubles gives another double. 1 + (2^-53 + 2^-105) is 1 + 2^-53 in
// extended, then a tie that goes to the even 1; doubles alone round it up to 1 + 2^-52.
TEST_F(MathChannel, SamplesAreTheSumOrDifferenceInTheExtendedArithmetic) {
  const double tiny = 0x1p-53 + 0x1p-105;
  int count = 0;
  OperationMath = MathSomme;
  EXPECT_EQ(FirstValues(1, {tiny}, count)[0], 1.0);
  EXPECT_NE(1 + tiny, 1.0);
  OperationMath = MathDifference;
  EXPECT_EQ(FirstValues(1, {-tiny}, count)[0], 1.0);
  EXPECT_EQ(FirstValues(2.5, {0.75}, count)[0], 1.75);
  EXPECT_EQ(FirstValues(-0.25, {}, count)[0], -0.25);  // an Off channel is 0 V
  EXPECT_EQ(count, kSamplesPerSweep);
}

TEST_F(MathChannel, ASumPastTheDoublesFaultsAtItsSample) {
  OperationMath = MathSomme;
  constexpr double kMax = std::numeric_limits<double>::max();
  std::vector<double> a(kSamplesPerSweep, 1);
  a[300] = kMax;
  const std::vector<double> b(kSamplesPerSweep, kMax);
  std::vector<double> values(kSamplesPerSweep);
  int count = 0;
  EXPECT_THROW(MathValues(a, b, values, count), ArithmeticFault);
  EXPECT_EQ(count, 300);
}

// Two DC channels: 1 V + 0.5 V at 500 mV/div lies three divisions up, on row 51, in the math
// channel's colour over the whole screen; its marker and legend beside the channels'.
TEST_F(MathChannel, DrawnOnItsOwnScaleWithItsMarkerAndLegend) {
  Forme = {FormeOff, FormeContinu, FormeContinu, FormeOff, FormeOff};
  Offset = {0, 1, 0.5, 0, 0};
  NiveauBruit = {0, 0, 0, 0, 0};
  OperationMath = MathSomme;
  IndexGainMath = 17;  // 500 mV
  TakeLastValidCopies();
  Canvas canvas;
  FakeHost host(canvas, SelectedChannelTexts());
  RefreshScreen(canvas, host);
  EXPECT_EQ(CountColour(canvas, kMathColour, {1, 51, 500, 52}), 499);
  EXPECT_EQ(CountColour(canvas, kMathColour, {1, 21, 500, 51}), 0);
  EXPECT_EQ(CountColour(canvas, kMathColour, {1, 52, 500, 274}), 0);
  EXPECT_GT(CountColour(canvas, kMathColour, {501, 144, 540, 152}), 0);  // ground at row 147
  EXPECT_GT(CountColour(canvas, kMathColour, {220, 0, 330, 20}), 0);     // third legend
  EXPECT_EQ(CountColour(canvas, kMathColour, {0, 0, 220, 20}), 0);
}

// With four channels on, the five legends fit before the time base, 88 pixels apart.
TEST_F(MathChannel, FiveLegendsShareTheBand) {
  Forme = {FormeOff, FormeSinus, FormeSinus, FormeSinus, FormeSinus};
  OperationMath = MathDifference;
  Canvas canvas;
  DrawLegends(canvas);
  EXPECT_GT(CountColour(canvas, clPurple, {264, 0, 352, 20}), 0);
  EXPECT_EQ(CountColour(canvas, clPurple, {352, 0, 541, 20}), 0);
  EXPECT_GT(CountColour(canvas, kMathColour, {352, 0, 440, 20}), 0);
  EXPECT_EQ(CountColour(canvas, kMathColour, {440, 0, 541, 20}), 0);
}

}  // namespace
}  // namespace morvane
