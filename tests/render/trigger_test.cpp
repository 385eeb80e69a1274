// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trigger.h"

#include <gtest/gtest.h>

#include <ctime>

#include <cmath>
#include <numbers>
#include <string>

#include "model/instrument_state.h"
#include "render/canvas.h"
#include "render/fake_host.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"
#include "render/sweep_samples.h"
#include "render/synthesis.h"
#include "support/pixel_assertions.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSampleStep = 0.001 / 400;  // at 1 ms/div

class Trigger : public testing::Test {
protected:
  void SetUp() override {
    PrepareStartUpState();
    SetNoiseClock(FixedClock);
    Forme[2] = FormeOff;
    NiveauBruit[1] = 0;
    VoieDeclenchement = 1;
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

// x mod 2 pi in [0, 2 pi).
double Turns(double angle) { return angle - 2 * kPi * std::floor(angle / (2 * kPi)); }

struct SineEdge {
  std::string name;
  double f, vpp, offset, phase, level;
  bool falling;
};

// A sine (A/2) sin(2 pi f t + phi) + O reaches L rising where its angle is asin(s),
// s = (L - O) / (A/2), and falling where it is pi - asin(s): the first such t >= 0.
double ExpectedSineEdge(const SineEdge& c) {
  const double phi = c.phase * kPi / 180;
  const double crossing = std::asin((c.level - c.offset) / (c.vpp / 2));
  const double angle = c.falling ? kPi - crossing : crossing;
  return Turns(angle - phi) / (2 * kPi * c.f);
}

class SineEdges : public Trigger, public testing::WithParamInterface<SineEdge> {};

TEST_P(SineEdges, TheSweepStartsWhereTheSineReachesTheLevel) {
  const SineEdge& c = GetParam();
  Frequence[1] = c.f;
  Vpp[1] = c.vpp;
  Offset[1] = c.offset;
  Phase[1] = c.phase;
  NiveauDeclenchement = c.level;
  FrontDescendant = c.falling;
  const double expected = ExpectedSineEdge(c);
  const SweepStart sweep = FindSweepStart();
  ASSERT_FALSE(sweep.waiting);
  EXPECT_NEAR(sweep.start, expected, 1e-9 * kSampleStep);
  // The first sample lies on the level, the second past it on the slope's side.
  const ChannelSynthesis synthesis(1, sweep.start);
  EXPECT_EQ(synthesis.SampleTime(0), sweep.start);
  EXPECT_NEAR(synthesis.SampleValue(0), c.level, 1e-9);
  const double next = synthesis.SampleValue(1);
  EXPECT_TRUE(c.falling ? next < c.level : next > c.level) << next;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SineEdges,
    testing::Values(SineEdge{"rising_at_1V", 200, 4, 0, 0, 1, false},
                    SineEdge{"falling_at_1V", 200, 4, 0, 0, 1, true},
                    SineEdge{"rising_below_ground", 200, 4, 0, 0, -1.5, false},
                    SineEdge{"phase_past_the_edge", 200, 4, 0, 60, 0.5, false},
                    SineEdge{"negative_phase_and_offset", 330, 3, 0.5, -100, 1.2, true},
                    SineEdge{"many_periods", 3000, 2, -0.25, 45, 0, false}),
    [](const testing::TestParamInfo<SineEdge>& edge) { return edge.param.name; });

// A square reaches any level between its two values at its edges: rising where the period
// starts, falling where its duty cycle ends; a triangle rising at the fraction of its rise.
TEST_F(Trigger, SquareAndTriangleEdgesAreWhereTheirPeriodsSayThey) {
  Frequence[1] = 200;  // T = 5 ms
  const double period = 0.005;
  Forme[1] = FormeRectangle;
  Phase[1] = 90;  // a quarter period in: the next period starts at 3T/4
  NiveauDeclenchement = 0.5;
  EXPECT_NEAR(FindSweepStart().start, 0.75 * period, 1e-9 * kSampleStep);
  FrontDescendant = true;
  DutyCycle[1] = 80;  // high until 0.8 T, which is 0.55 T from the start
  EXPECT_NEAR(FindSweepStart().start, 0.55 * period, 1e-9 * kSampleStep);

  Forme[1] = FormeTriangle;
  Phase[1] = 0;
  DutyCycle[1] = 40;
  FrontDescendant = false;
  NiveauDeclenchement = 1;  // 3/4 of the way up from -2 V to 2 V: r = 0.75 x 0.4
  EXPECT_NEAR(FindSweepStart().start, 0.3 * period, 1e-9 * kSampleStep);
}

// No edge on the screen: auto runs free, today's very picture; normal waits, no traces.
TEST_F(Trigger, WithoutAnEdgeAutoRunsFreeAndNormalWaits) {
  Forme[2] = FormeRectangle;
  VoieDeclenchement = 0;
  const Canvas free_running = Redraw();
  VoieDeclenchement = 1;
  NiveauDeclenchement = 2.5;  // above the sine's peak
  EXPECT_EQ(FindSweepStart().start, 0.0);
  const Canvas triggered = Redraw();
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x <= 500; ++x) ASSERT_EQ(triggered.Pixel(x, y), free_running.Pixel(x, y));
  }

  DeclenchementNormal = true;
  EXPECT_TRUE(FindSweepStart().waiting);
  const Canvas waiting = Redraw();
  EXPECT_EQ(CountColour(waiting, clBlue, {1, 21, 460, 274}), 0);
  EXPECT_EQ(CountColour(waiting, clRed, {1, 44, 500, 274}), 0);
  EXPECT_GT(CountColour(waiting, clRed, {450, 22, 500, 44}), 0);  // "Trig?"
  EXPECT_GT(CountColour(waiting, clRed, {0, 0, 110, 20}), 0);     // the legends stay
}

// On a noisy signal the edge is the sample that reached the level, and it moves with the
// noise; with HF reject it is the clean signal's, whatever the noise.
TEST_F(Trigger, NoiseMovesTheEdgeUnlessHfRejectIsOn) {
  NiveauBruit[1] = 0.2;
  NiveauDeclenchement = 1;
  const double clean_edge = ExpectedSineEdge({"", 200, 4, 0, 0, 1, false});
  SeedNoiseWith(1);
  const double first = FindSweepStart().start;
  SeedNoiseWith(2);
  const double second = FindSweepStart().start;
  EXPECT_NE(first, second);
  for (const double edge : {first, second}) {
    EXPECT_NEAR(edge, clean_edge, 0.05 * 0.005);
    const double samples = edge / kSampleStep;  // a whole number of samples from the origin
    EXPECT_NEAR(samples, std::round(samples), 1e-6);
  }
  RejetHF = true;
  SeedNoiseWith(1);
  EXPECT_NEAR(FindSweepStart().start, clean_edge, 1e-9 * kSampleStep);
}

// The level's marker sits at its row on the marker column, after the ground markers: an
// arrowhead and a T, in the source's colour; none while the level is off the screen.
TEST_F(Trigger, TheLevelsMarkerIsAnArrowAndATAtItsRow) {
  NiveauDeclenchement = 1;  // one division up: row 115
  Canvas canvas;
  DrawTriggerMarker(canvas);
  EXPECT_TRUE(PixelsAre(canvas, {501, 112, 512, 119},
                        {
                            "...R..RRRRR",  //
                            "..RR....R..",  //
                            ".RRR....R..",  //
                            "RRRRRR..R..",  //
                            ".RRR....R..",  //
                            "..RR....R..",  //
                            "...R....R..",  //
                        }));
  NiveauDeclenchement = 4.1;
  Canvas off_screen;
  DrawTriggerMarker(off_screen);
  EXPECT_FALSE(PaintedBounds(off_screen));
}

// The samples for a table are the traces' own: same start, same draws.
TEST_F(Trigger, TheDrawnSamplesStartAtTheEdge) {
  NiveauBruit[1] = 0.05;
  NiveauDeclenchement = -1;
  Redraw();
  SeedNoiseWith(static_cast<std::uint32_t>(kFixedClockTime));
  const double edge = FindSweepStart().start;
  const SweepSamples samples = SynthesiseSweep();
  ASSERT_EQ(samples.times.size(), 4008u);
  EXPECT_EQ(samples.times[0], edge);
  EXPECT_GT(edge, 0.0);
}

}  // namespace
}  // namespace morvane
