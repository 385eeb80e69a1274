#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"
#include "render/canvas.h"
#include "render/fake_host.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"

namespace morvane {
namespace {

std::time_t FixedClock() { return 1700000000; }

struct BadInput {
  std::string name;
  int forme;
  int gain_index;
  int time_base_index;
  EntryTexts texts;
  std::size_t messages;  // 1: a fault, reported once as "Erreur 06"
};

class RefreshBadInput : public testing::TestWithParam<BadInput> {};

// Extreme values that validation lets through: the redraw ends, and the state keeps the
// instrument's invariants.
TEST_P(RefreshBadInput, EndsWithTheInvariantsKept) {
  const BadInput& c = GetParam();
  PrepareStartUpState();
  SetNoiseClock(FixedClock);
  Forme[1] = c.forme;
  SetGainIndex(1, c.gain_index);
  IndexBasedetemps = c.time_base_index;
  Basedetemps = ValeursBasedetemps[static_cast<std::size_t>(c.time_base_index)];
  Canvas canvas;
  FakeHost host(canvas, c.texts);

  RefreshScreen(canvas, host);

  EXPECT_EQ(host.messages.size(), c.messages);
  for (const auto& m : host.messages) EXPECT_EQ(m.caption, "Erreur 06");
  EXPECT_EQ(Basedetemps, ValeursBasedetemps[static_cast<std::size_t>(IndexBasedetemps)]);
  for (int ch = 1; ch <= 4; ++ch) {
    EXPECT_EQ(Gain[ch], ValeursGain[static_cast<std::size_t>(IndexGain[ch])]);
  }
  EXPECT_EQ(Frequence[1], FrequenceValide[1]);
  EXPECT_EQ(Vpp[1], VppValide[1]);
  EXPECT_EQ(Offset[1], OffsetValide[1]);
  EXPECT_EQ(DutyCycle[1], DutyCycleValide[1]);
  EXPECT_EQ(NiveauBruit[1], NiveauBruitValide[1]);
  EXPECT_EQ(DecalageVertical[1], DecalageVerticalValide[1]);
  EXPECT_EQ(Phase[1], PhaseValide[1]);
  EXPECT_GT(Frequence[1], 0);
  EXPECT_GE(Vpp[1], 0);
  EXPECT_GE(DutyCycle[1], 0);
  EXPECT_LE(DutyCycle[1], 100);
  EXPECT_GE(NiveauBruit[1], 0);
  EXPECT_GE(Phase[1], -360);
  EXPECT_LE(Phase[1], 360);
  // The fields denote what the state holds.
  const double* const values[] = {&Frequence[1], &Vpp[1],         &Offset[1],
                                  &DutyCycle[1], &NiveauBruit[1], &DecalageVertical[1],
                                  &Phase[1]};
  for (std::size_t i = 0; i < host.texts.size(); ++i) {
    EXPECT_EQ(TextToNumber(host.texts[i], '.'), *values[i]) << "field " << i;
  }
}

constexpr int kSine = FormeSinus;
constexpr int kRectangle = FormeRectangle;
constexpr int kTriangle = FormeTriangle;
constexpr int kOneVolt = 18;
constexpr int kOneMicrovolt = 0;
constexpr int kOneMs = 18;
constexpr int kOneNs = 0;
constexpr int kHundredS = 33;

INSTANTIATE_TEST_SUITE_P(
    Extremes, RefreshBadInput,
    testing::Values(
        BadInput{
            "Sine1e308Hz", kSine, kOneVolt, kOneMs, {"1e308", "4", "0", "50", "0.02", "0", "0"}, 0},
        BadInput{"Rectangle1e308Hz",
                 kRectangle,
                 kOneVolt,
                 kOneMs,
                 {"1e308", "4", "0", "50", "0.02", "0", "0"},
                 0},
        BadInput{"Triangle1e308Hz",
                 kTriangle,
                 kOneVolt,
                 kOneMs,
                 {"1e308", "4", "0", "50", "0.02", "0", "0"},
                 0},
        BadInput{"Sine1e308HzAt100s",
                 kSine,
                 kOneVolt,
                 kHundredS,
                 {"1e308", "4", "0", "50", "0.02", "0", "0"},
                 1},
        BadInput{"Rectangle1e308HzAt100s",
                 kRectangle,
                 kOneVolt,
                 kHundredS,
                 {"1e308", "4", "0", "50", "0.02", "0", "90"},
                 0},
        BadInput{"RectangleTiniestFrequency",
                 kRectangle,
                 kOneVolt,
                 kOneMs,
                 {"4.9406564584124654E-324", "4", "0", "50", "0.02", "0", "0"},
                 1},
        BadInput{"TriangleTinyFrequencyAt1ns",
                 kTriangle,
                 kOneVolt,
                 kOneNs,
                 {"1e-300", "4", "0", "100", "0.02", "0", "-360"},
                 0},
        BadInput{"Offset1e300",
                 kSine,
                 kOneVolt,
                 kOneMs,
                 {"200", "4", "1e300", "50", "0.02", "0", "0"},
                 1},
        BadInput{"OffsetMinus1e300",
                 kRectangle,
                 kOneVolt,
                 kOneMs,
                 {"200", "4", "-1e300", "50", "0.02", "0", "0"},
                 1},
        BadInput{"Vpp1e308",
                 kTriangle,
                 kOneVolt,
                 kOneMs,
                 {"200", "1e308", "0", "50", "0.02", "0", "0"},
                 1},
        BadInput{
            "Noise1e300", kSine, kOneVolt, kOneMs, {"200", "4", "0", "50", "1e300", "0", "0"}, 1},
        BadInput{
            "Noise1e308", kSine, kOneVolt, kOneMs, {"200", "4", "0", "50", "1e308", "0", "0"}, 1},
        BadInput{"Position1e300At1uV",
                 kSine,
                 kOneMicrovolt,
                 kOneMs,
                 {"200", "4", "0", "50", "0.02", "1e300", "0"},
                 1},
        BadInput{"PositionMinus1e300At1uV",
                 kSine,
                 kOneMicrovolt,
                 kOneMs,
                 {"200", "4", "0", "50", "0.02", "-1e300", "0"},
                 1},
        BadInput{"Position1e5At1uV",
                 kSine,
                 kOneMicrovolt,
                 kOneMs,
                 {"200", "4", "0", "50", "0.02", "1e5", "0"},
                 0},
        BadInput{"OneNsPerDivision",
                 kSine,
                 kOneVolt,
                 kOneNs,
                 {"200", "4", "0", "50", "0.02", "0", "0"},
                 0},
        BadInput{"HundredSecondsPerDivision",
                 kRectangle,
                 kOneVolt,
                 kHundredS,
                 {"200", "4", "0", "50", "0.02", "0", "0"},
                 0},
        BadInput{"FastSineAt100s",
                 kSine,
                 kOneVolt,
                 kHundredS,
                 {"1e15", "4", "0", "50", "0.02", "0", "0"},
                 0}),
    [](const testing::TestParamInfo<BadInput>& row) { return row.param.name; });

}  // namespace
}  // namespace morvane
