// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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

// Redraws channel 1 from extreme entry texts and checks that the redraw returns, reports the
// expected number of faults and leaves the state consistent. Each table row becomes one test: its
// waveform and ladder rungs go straight into the global state, while its numbers go through the
// fake host's fields, which the redraw reads and validates. The globals outlive a test, so each
// one first restores the start-up state.
ClockSeconds FixedClock() { return 1700000000; }

// These are positions in the ladders, not volts or seconds, so a rung added to a ladder shifts
// them. The first two index ValeursGain and the rest ValeursBasedetemps; the two 18s are
// unrelated.
constexpr int kOneVolt = 18;
constexpr int kOneMicrovolt = 0;
constexpr int kOneMs = 18;
constexpr int kOneNs = 0;
constexpr int kHundredS = 33;

// Channel 1 at its start-up settings but for the waveform, the two rungs and the texts given.
struct BadInput {
  std::string name;
  std::vector<std::pair<EntryField, std::string>> texts;
  // A faulting redraw may run further recovery cycles, but these must not add a second message.
  std::size_t messages;  // 1: a fault, reported once as "Erreur 06"
  int forme = FormeSinus;
  int gain_index = kOneVolt;
  int time_base_index = kOneMs;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

EntryTexts FieldTexts(const BadInput& c) {
  // Order follows EntryField: frequency, Vpp, offset, duty cycle, noise, position, phase. A row
  // giving 1e308 and phase 90 yields 1e308, 4, 0, 50, 0.02, 0, 90.
  EntryTexts texts = {"200", "4", "0", "50", "0.02", "0", "0"};
  for (const auto& [field, text] : c.texts) texts[static_cast<std::size_t>(field)] = text;
  return texts;
}

class RefreshBadInput : public testing::TestWithParam<BadInput> {};

// Extreme values that validation lets through: the redraw ends, and the state keeps the
// instrument's invariants.
TEST_P(RefreshBadInput, EndsWithTheInvariantsKept) {
  const BadInput& c = GetParam();
  PrepareStartUpState();
  // The noise seed comes from this clock, so a constant time gives a row the same noise on every
  // run.
  SetNoiseClock(FixedClock);
  Forme[1] = c.forme;
  SetGainIndex(1, c.gain_index);
  // Index and value are separate globals and must be set together, or the check after the redraw
  // would fail from the start.
  IndexBasedetemps = c.time_base_index;
  Basedetemps = ValeursBasedetemps[static_cast<std::size_t>(c.time_base_index)];
  Canvas canvas;
  FakeHost host(canvas, FieldTexts(c));

  RefreshScreen(canvas, host);

  EXPECT_EQ(host.messages.size(), c.messages);
  for (const auto& m : host.messages) EXPECT_EQ(m.caption, "Erreur 06");
  EXPECT_EQ(Basedetemps, ValeursBasedetemps[static_cast<std::size_t>(IndexBasedetemps)]);
  for (int ch = 1; ch <= 4; ++ch) {
    EXPECT_EQ(Gain[ch], ValeursGain[static_cast<std::size_t>(IndexGain[ch])]);
  }
  // Holds on both paths: accepted values are copied before the traces are drawn, and recovery sets
  // value and copy alike.
  EXPECT_EQ(Frequence[1], FrequenceValide[1]);
  EXPECT_EQ(Vpp[1], VppValide[1]);
  EXPECT_EQ(Offset[1], OffsetValide[1]);
  EXPECT_EQ(DutyCycle[1], DutyCycleValide[1]);
  EXPECT_EQ(NiveauBruit[1], NiveauBruitValide[1]);
  EXPECT_EQ(DecalageVertical[1], DecalageVerticalValide[1]);
  EXPECT_EQ(Phase[1], PhaseValide[1]);
  // Strict, unlike the other bounds, because a frequency of 0 is rejected.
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
  // The pointers must stay in EntryField order. Equality is exact, so a rewritten text has to read
  // back as the very same double.
  for (std::size_t i = 0; i < host.texts.size(); ++i) {
    EXPECT_EQ(TextToNumber(host.texts[i], '.'), *values[i]) << "field " << i;
  }
}

using enum EntryField;

// Omitted members keep the sine, 1 V and 1 ms defaults. Position rows show the limit: at 1 µV per
// division, 1e5 V lies about 3.2e12 rows away, within the 2^63 range, while 1e300 V is far beyond
// it and faults.
const BadInput kBadInputs[] = {
    {.name = "Sine1e308Hz", .texts = {{EditFrequence, "1e308"}}, .messages = 0},
    {.name = "Rectangle1e308Hz",
     .texts = {{EditFrequence, "1e308"}},
     .messages = 0,
     .forme = FormeRectangle},
    {.name = "Triangle1e308Hz",
     .texts = {{EditFrequence, "1e308"}},
     .messages = 0,
     .forme = FormeTriangle},
    {.name = "Sine1e308HzAt100s",
     .texts = {{EditFrequence, "1e308"}},
     .messages = 1,
     .time_base_index = kHundredS},
    {.name = "Rectangle1e308HzAt100s",
     .texts = {{EditFrequence, "1e308"}, {EditPhase, "90"}},
     .messages = 0,
     .forme = FormeRectangle,
     .time_base_index = kHundredS},
    {.name = "RectangleTiniestFrequency",
     .texts = {{EditFrequence, "4.9406564584124654E-324"}},
     .messages = 1,
     .forme = FormeRectangle},
    {.name = "TriangleTinyFrequencyAt1ns",
     .texts = {{EditFrequence, "1e-300"}, {EditDutyCycle, "100"}, {EditPhase, "-360"}},
     .messages = 0,
     .forme = FormeTriangle,
     .time_base_index = kOneNs},
    {.name = "Offset1e300", .texts = {{EditOffset, "1e300"}}, .messages = 1},
    {.name = "OffsetMinus1e300",
     .texts = {{EditOffset, "-1e300"}},
     .messages = 1,
     .forme = FormeRectangle},
    {.name = "Vpp1e308", .texts = {{EditVpp, "1e308"}}, .messages = 1, .forme = FormeTriangle},
    {.name = "Noise1e300", .texts = {{EditNiveauBruit, "1e300"}}, .messages = 1},
    {.name = "Noise1e308", .texts = {{EditNiveauBruit, "1e308"}}, .messages = 1},
    {.name = "Position1e300At1uV",
     .texts = {{EditDecalageVertical, "1e300"}},
     .messages = 1,
     .gain_index = kOneMicrovolt},
    {.name = "PositionMinus1e300At1uV",
     .texts = {{EditDecalageVertical, "-1e300"}},
     .messages = 1,
     .gain_index = kOneMicrovolt},
    {.name = "Position1e5At1uV",
     .texts = {{EditDecalageVertical, "1e5"}},
     .messages = 0,
     .gain_index = kOneMicrovolt},
    {.name = "OneNsPerDivision", .texts = {}, .messages = 0, .time_base_index = kOneNs},
    {.name = "HundredSecondsPerDivision",
     .texts = {},
     .messages = 0,
     .forme = FormeRectangle,
     .time_base_index = kHundredS},
    {.name = "FastSineAt100s",
     .texts = {{EditFrequence, "1e15"}},
     .messages = 0,
     .time_base_index = kHundredS},
};

INSTANTIATE_TEST_SUITE_P(Extremes, RefreshBadInput, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& row) {
                           // GoogleTest accepts only unique names of letters, digits and
                           // underscores, hence "Minus" and "1uV" in the rows.
                           return row.param.name;
                         });

}  // namespace
}  // namespace morvane
