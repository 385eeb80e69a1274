// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <numbers>
#include <vector>

#include "model/instrument_state.h"
#include "render/canvas.h"
#include "render/colours.h"
#include "render/fake_host.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"
#include "render/synthesis.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

class Spectrum : public testing::Test {
protected:
  void SetUp() override {
    PrepareStartUpState();
    SetNoiseClock(FixedClock);
    NiveauBruit = {0, 0, 0, 0, 0};
  }
  void TearDown() override {
    SetNoiseClock([] { return std::time(nullptr); });
  }

  static std::vector<double> Samples(int ch) {
    const ChannelSynthesis synthesis(ch);
    std::vector<double> values;
    for (int i = 0; i < kSpectrumSamples; ++i) values.push_back(synthesis.SampleValue(i));
    return values;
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

// Two periods of a 4 V square at 1 ms/div: its odd harmonics in bins 2, 6, 10 at
// (4/pi) x 2 V times 1, 1/3, 1/5; the even ones and the mean next to nothing (the sampled
// square's halves differ by a sample or two where its phase fraction rounds).
TEST_F(Spectrum, ASquaresOddHarmonicsFallAsOneOverTheirRank) {
  Forme[1] = FormeRectangle;
  const std::vector<double> m = SpectrumMagnitudes(Samples(1));
  ASSERT_EQ(m.size(), 101u);
  const double fundamental = 4 / std::numbers::pi * 2;
  EXPECT_NEAR(m[2], fundamental, 1e-4);
  EXPECT_NEAR(m[6] / m[2], 1.0 / 3, 1e-4);
  EXPECT_NEAR(m[10] / m[2], 1.0 / 5, 1e-4);
  EXPECT_NEAR(m[14] / m[2], 1.0 / 7, 1e-4);
  for (const int even : {0, 4, 8, 12}) {
    EXPECT_LT(m[static_cast<std::size_t>(even)], 2e-3 * fundamental) << even;
  }
  EXPECT_LT(m[3], 1e-9);  // no period of a third of a screen's half
}

// A sine's amplitude in its bin, a DC level in bin 0.
TEST_F(Spectrum, ASineReadsItsAmplitudeAndALevelItsMean) {
  Forme[1] = FormeSinus;
  Frequence[1] = 700;  // 7 periods a screen
  Vpp[1] = 3;
  Offset[1] = -0.5;
  const std::vector<double> m = SpectrumMagnitudes(Samples(1));
  EXPECT_NEAR(m[7], 1.5, 1e-12);
  EXPECT_NEAR(m[0], 0.5, 1e-12);
  EXPECT_LT(m[6] + m[8], 1e-12);
}

TEST_F(Spectrum, DecibelsAgreeWithTheLogarithm) {
  for (const double v : {1.0, 2.546, 0.1, 1e-3, 3e-7, 1234.5, 0.7071}) {
    EXPECT_NEAR(DecibelsOfVolts(v), 20 * std::log10(v), 1e-9) << v;
  }
  EXPECT_EQ(DecibelsOfVolts(0), -std::numeric_limits<double>::infinity());
}

TEST_F(Spectrum, TheFrequencyScaleIsOneOverTheTimeBase) {
  struct Case {
    int index;
    const char* text;
  };
  for (const Case& c : {Case{0, "1 GHz"}, Case{1, "500 MHz"}, Case{2, "200 MHz"}, Case{17, "2 kHz"},
                        Case{18, "1 kHz"}, Case{20, "200 Hz"}, Case{27, "1 Hz"},
                        Case{28, "500 mHz"}, Case{33, "10 mHz"}}) {
    EXPECT_EQ(FrequencyPerDivision(c.index), c.text) << c.index;
  }
}

// Bars three columns wide at every fifth column, on the channel's sensitivity up from the
// bottom line: the 2.546 V fundamental of the square reaches 81.5 pixels up, row 194.
TEST_F(Spectrum, BarsStandOnTheBottomLine) {
  Forme = {FormeOff, FormeRectangle, FormeSinus, FormeOff, FormeOff};
  VoieSpectre = 1;
  const Canvas canvas = Redraw();
  for (const int x : {9, 10, 11}) {
    EXPECT_EQ(canvas.Pixel(x, 194), clRed) << x;
    EXPECT_EQ(canvas.Pixel(x, 193), clWhite) << x;
    EXPECT_EQ(canvas.Pixel(x, 273), clRed) << x;
  }
  EXPECT_EQ(canvas.Pixel(12, 250), clWhite);
  EXPECT_EQ(CountColour(canvas, clBlue, {0, 21, 501, 274}), 0);  // channel 2 is not drawn
  EXPECT_EQ(CountColour(canvas, clRed, {501, 0, 541, 285}), 0);  // no markers
  EXPECT_GT(CountColour(canvas, clBlack, {440, 0, 541, 20}), 0);
}

}  // namespace
}  // namespace morvane
