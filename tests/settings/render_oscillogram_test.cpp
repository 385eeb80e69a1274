// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/render_oscillogram.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "render/arithmetic.h"
#include "render/colours.h"
#include "render/noise.h"
#include "render/picture_geometry.h"
#include "render/refresh.h"
#include "render/row_mapping.h"
#include "render/start_up_state.h"
#include "render/sweep_instants.h"
#include "support/pixel_assertions.h"

namespace morvane {
namespace {

// Checks that drawing an oscillogram from a Settings value gives the same picture as the window's
// own redraw. For each case, one route passes a Settings to RenderOscillogram; the other changes
// the global instrument state, supplies channel 1's entries as text and calls RefreshScreen. Both
// routes work on the same globals, so WindowPicture resets them before it draws. The remaining
// tests cover exact values, the noise seed, the clock used without one, and faults.
constexpr ClockSeconds kSeed = kFixedClockTime;
using FieldTexts = std::array<std::string, kEntryFieldCount>;
// Indexed by EntryField: frequency, Vpp, offset, duty cycle, noise, vertical position, phase.
// Position comes before phase, unlike the order of the Settings initialisers below.
const FieldTexts kStartUpTexts = {"200", "4", "0", "50", "0.02", "0", "0"};

// The window's fields of channel 1, as the user typed them; any message fails the test.
class TypedFields : public RefreshHost {
public:
  explicit TypedFields(FieldTexts texts) : texts_(std::move(texts)) {}
  std::string EntryText(EntryField field) override {
    return texts_[static_cast<std::size_t>(field)];
  }
  // Text written back during the redraw is dropped, so later reads still give what was typed.
  void SetEntryText(EntryField, const std::string&) override {}
  void ShowMessage(const std::string& text, const std::string& caption) override {
    ADD_FAILURE() << caption << ": " << text;
  }
  char DecimalSeparator() override { return '.'; }

private:
  FieldTexts texts_;
};

// What the window shows after start-up, `change` to its state, channel 1's fields holding
// `texts`, and a redraw in the second kSeed.
Canvas WindowPicture(const std::function<void()>& change, const FieldTexts& texts) {
  // The reset comes first because it would undo `change`, and because SetGainIndex and
  // SetTimeBaseIndex read the ladders it fills.
  PrepareStartUpState();
  change();
  // Copies are taken again so that the last-valid values agree with the changed state rather than
  // with start-up.
  TakeLastValidCopies();
  SetNoiseClock(FixedClock);
  Canvas canvas;
  TypedFields fields(texts);
  RefreshScreen(canvas, fields);
  return canvas;
}

// One instrument state described twice. Channel 1's numeric entries reach the window through
// `channel_1_texts`, since the redraw reads them from the fields; everything else goes through
// `window_state`.
struct Case {
  const char* name;
  std::function<void(Settings&)> settings;
  std::function<void()> window_state;
  FieldTexts channel_1_texts;
};

const Case kCases[] = {
    {"start-up", [](Settings&) {}, [] {}, kStartUpTexts},
    {"channel 2 square on the solid grid",
     [](Settings& s) {
       // Assigning a braced list replaces the whole channel: members left out take their defaults,
       // not the values the channel held before.
       s.channels[2] = {.forme = FormeRectangle,
                        .frequence = 1000,
                        .vpp = 2,
                        .duty_cycle = 25,
                        .niveau_bruit = 0,
                        .index_gain = 17,
                        .decalage_vertical = -1};
       s.index_basedetemps = 16;
       s.grille = 2;
     },
     [] {
       // Forme[2] is not set here, so the match relies on start-up already giving channel 2 a
       // rectangle.
       Frequence[2] = 1000;
       Vpp[2] = 2;
       DutyCycle[2] = 25;
       NiveauBruit[2] = 0;
       SetGainIndex(2, 17);
       DecalageVertical[2] = -1;
       SetTimeBaseIndex(16);
       Grille = 2;
     },
     kStartUpTexts},
    {"channel 1 typed, four channels as dots of 3, no grid",
     [](Settings& s) {
       s.channels[1] = {.forme = FormeTriangle,
                        .frequence = 1234.5,
                        .vpp = 3.3,
                        .offset = 1,
                        .duty_cycle = 100,
                        .niveau_bruit = 0,
                        .phase = -45,
                        .index_gain = 19,
                        .decalage_vertical = 0.5};
       s.channels[2].forme = FormeOff;
       s.channels[3] = {.forme = FormeContinu, .offset = -2, .niveau_bruit = 0.3};
       s.channels[4] = {.forme = FormeSinus, .frequence = 350, .phase = 90, .index_gain = 20};
       s.index_basedetemps = 19;
       s.grille = 3;
       s.vecteur = false;
       s.epaisseur_vecteur = 3;
     },
     [] {
       Forme[1] = FormeTriangle;
       SetGainIndex(1, 19);
       Forme[2] = FormeOff;
       Forme[3] = FormeContinu;
       Offset[3] = -2;
       NiveauBruit[3] = 0.3;
       Forme[4] = FormeSinus;
       Frequence[4] = 350;
       Phase[4] = 90;
       SetGainIndex(4, 20);
       SetTimeBaseIndex(19);
       Grille = 3;
       Vecteur = false;
       EpaisseurVecteur = 3;
     },
     {"1234.5", "3.3", "1", "100", "0", "0.5", "-45"}},
    {"lines of 3 at the fastest time base and finest sensitivity",
     [](Settings& s) {
       // At index 0, 1 uV per division, 4e-6 V peak to peak spans four divisions, or 128 rows.
       s.channels[1] = {.frequence = 1e8, .vpp = 4e-6, .niveau_bruit = 1e-7, .index_gain = 0};
       s.index_basedetemps = 0;
       s.epaisseur_vecteur = 3;
     },
     [] {
       SetGainIndex(1, 0);
       SetTimeBaseIndex(0);
       EpaisseurVecteur = 3;
     },
     {"100000000", "0.000004", "0", "50", "1E-7", "0", "0"}},
};

TEST(RenderOscillogram, DrawsWhatTheWindowDrawsForTheSameState) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    c.settings(settings);
    // Set after the case's own changes, so every case draws with the noise of the window's fixed
    // clock.
    settings.seed = kSeed;
    const Canvas rendered = RenderOscillogram(settings);
    EXPECT_TRUE(MatchesPicture(rendered, WindowPicture(c.window_state, c.channel_1_texts)));
  }
}

// As a field holding the typed text gives it: the very value, on the selected channel and the
// others alike, however many digits it needs.
TEST(RenderOscillogram, HoldsEachValueExactlyAsGiven) {
  Settings settings;
  settings.seed = kSeed;
  settings.channels[1].frequence = 0.333333333333333333;
  settings.channels[3] = {.forme = FormeSinus, .frequence = 123.4567890123456789};
  settings.channels[4].duty_cycle = 99.99999999999999;
  // Harmless here only because channel 2 is off; the same Vpp on a sine is one of the faults
  // tested below.
  settings.channels[2].vpp = 1.7976931348623157e308;
  settings.channels[2].forme = FormeOff;
  RenderOscillogram(settings);
  EXPECT_EQ(Frequence[1], 0.333333333333333333);
  EXPECT_EQ(Frequence[3], 123.4567890123456789);
  EXPECT_EQ(DutyCycle[4], 99.99999999999999);
  EXPECT_EQ(FrequenceValide[3], 123.4567890123456789);
  EXPECT_EQ(Vpp[2], 1.7976931348623157e308);
}

TEST(RenderOscillogram, TheSeedDecidesTheNoise) {
  Settings settings;
  settings.seed = kSeed;
  const Canvas first = RenderOscillogram(settings);
  EXPECT_TRUE(MatchesPicture(RenderOscillogram(settings), first));
  // One second is enough to change the picture because the start-up noise level, 0.02, is not
  // zero.
  settings.seed = kSeed + 1;
  EXPECT_FALSE(MatchesPicture(RenderOscillogram(settings), first));
}

// Without a seed, the clock at drawing time, as the window. A second may tick over between
// reading the clock here and there, so a few tries are allowed.
TEST(RenderOscillogram, WithoutASeedTakesTheClock) {
  SetNoiseClock(FixedClock);  // left over from an earlier drawing: must not be used
  bool compared = false;
  for (int attempt = 0; attempt < 3 && !compared; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const Canvas unseeded = RenderOscillogram(Settings{});
    // An unchanged second on both sides proves the drawing took `before` as its seed; otherwise
    // the attempt is used up without comparing.
    if (std::time(nullptr) != before) continue;
    compared = true;
    EXPECT_TRUE(MatchesPicture(unseeded, RenderOscillogram(Settings{.seed = before})));
  }
  // Keeps the test from passing when all three attempts straddled a tick and nothing was compared.
  EXPECT_TRUE(compared);
}

TEST(RenderOscillogram, AnArithmeticFaultIsReportedNotDrawn) {
  // These values fit in a double, but 1e300 V lies on a row far beyond 2^63, where the conversion
  // to a pixel coordinate faults.
  const std::function<void(Settings&)> kExtremes[] = {
      [](Settings& s) { s.channels[1].vpp = 1e300; },                                 // selected
      [](Settings& s) { s.channels[3] = {.forme = FormeContinu, .offset = 1e300}; },  // other
      [](Settings& s) { s.channels[2].niveau_bruit = 1e306; },
      [](Settings& s) { s.channels[4] = {.forme = FormeSinus, .vpp = 1.7976931348623157e308}; },
  };
  for (const auto& extreme : kExtremes) {
    Settings settings{.seed = kSeed};
    extreme(settings);
    try {
      RenderOscillogram(settings);
      ADD_FAILURE() << "drawn without a fault";
    } catch (const DrawingFault& fault) {
      EXPECT_STREQ(fault.what(), "Erreur 06: Valeur non valide !");
    }
  }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Every sample of the math trace, drawn last as single dots, lies where the stored difference
// of the two channels' drawn samples maps on its own scale (500 mV/div, 1 V up).
TEST(RenderOscillogram, TheMathTraceIsTheDifferenceOfTheDrawnSamples) {
  Settings settings;
  settings.seed = kSeed;
  settings.channels[1].niveau_bruit = 0.3;
  settings.channels[2] = {.forme = FormeSinus, .frequence = 330, .niveau_bruit = 0.3};
  settings.vecteur = false;
  settings.math = MathSettings{MathDifference, 1, 2, 17, 1.0};
  const Canvas canvas = RenderOscillogram(settings);
  const SweepSamples samples = DrawnSamples();
  ASSERT_EQ(samples.channels, (std::vector<int>{1, 2}));
  const RowScale scale(0.5, 1.0);
  int on_screen = 0;
  for (int i = 8; i < kSamplesPerSweep; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double difference = Store(Extended{samples.values[0][k]} - samples.values[1][k]);
    const int row = PixelRow(scale.RowValue(difference), 0);
    if (row <= kScreenTop || row >= kScreenBottom) continue;
    ++on_screen;
    ASSERT_EQ(canvas.Pixel(i / 8, row), kMathColour) << "sample " << i;
  }
  EXPECT_GT(on_screen, 2000);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Every XY dot lies at the column and row worked out from the two channels' drawn samples:
// 50 columns a division of X's 500 mV, from the centre column, and Y's rows as a trace's.
TEST(RenderOscillogram, TheXYDotsLieWhereTheSamplesSay) {
  Settings settings;
  settings.seed = kSeed;
  settings.channels[1] = {
      .forme = FormeSinus, .frequence = 300, .niveau_bruit = 0.1, .index_gain = 17};
  settings.channels[2] = {.niveau_bruit = 0.1};
  settings.vecteur = false;
  settings.xy = XYSettings{1, 2};
  const Canvas canvas = RenderOscillogram(settings);
  const SweepSamples samples = DrawnSamples();
  const RowScale up(2);
  int checked = 0;
  for (std::size_t i = 0; i < samples.times.size(); ++i) {
    const double exact = 250 + 100 * samples.values[0][i];
    if (std::fabs(exact - std::round(exact)) < 1e-9) continue;  // on a column's edge
    const int column = static_cast<int>(std::floor(exact));
    const int row = PixelRow(up.RowValue(samples.values[1][i]), 0);
    if (column < 1 || column >= kScreenRight || row <= kScreenTop || row >= kScreenBottom) continue;
    ++checked;
    ASSERT_EQ(canvas.Pixel(column, row), clBlue) << "sample " << i;
  }
  EXPECT_GT(checked, 3000);
}

}  // namespace
}  // namespace morvane
