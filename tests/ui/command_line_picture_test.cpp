// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <ctime>
#include <iterator>
#include <string>

#include "render/noise.h"
#include "settings/render_oscillogram.h"
#include "settings/settings.h"
#include "support/pixel_assertions.h"

// morvane-render draws what the window shows: the window is driven through its widgets, the
// same settings are given to the command line's drawing, and the two pictures must agree to
// the pixel, noise included.

namespace morvane {

namespace {

// Away from the harness's own clock, so that a picture drawn before the seed was fixed
// cannot pass for one drawn after.
constexpr ClockSeconds kSeed = 1700000000;

// Channel 2 is a square wave from the start.
void SquareAt1kHz(FormHarness& harness) {
  harness.Choose("RadioGroupNumeroVoie", 1);
  harness.Retype("EditFrequence", "1000");
  harness.Retype("EditVpp", Decimal("2.5"));
  harness.Retype("EditDutyCycle", "25");
  harness.PressEnter("EditDutyCycle");
}

void SquareAt1kHz(Settings& settings) {
  settings.channels[2].frequence = 1000;
  settings.channels[2].vpp = 2.5;
  settings.channels[2].duty_cycle = 25;
}

// "+" on the sensitivity goes from 1 V to 2 V; "+" on the position then adds half of 2 V.
void ShiftedTriangle(FormHarness& harness) {
  harness.Choose("RadioGroupNumeroVoie", 2);
  harness.Choose("RadioGroupForme", 4);
  harness.Retype("EditPhase", "-45");
  harness.PressEnter("EditPhase");
  harness.Button("ButtonGainPlus")->click();
  harness.Button("ButtonPositionPlus")->click();
}

void ShiftedTriangle(Settings& settings) {
  settings.channels[3].forme = 4;
  settings.channels[3].phase = -45;
  settings.channels[3].index_gain = 19;
  settings.channels[3].decalage_vertical = 1;
}

// From 1 ms up to 5 ms and back to 2 ms.
void TimeBaseSteps(FormHarness& harness) {
  harness.Button("ButtonBasedetempsPlus")->click();
  harness.Button("ButtonBasedetempsPlus")->click();
  harness.Button("ButtonBasedetempsMoins")->click();
}

void TimeBaseSteps(Settings& settings) { settings.index_basedetemps = 19; }

void GridAndDots(FormHarness& harness) {
  harness.Item("Off1")->trigger();
  harness.Item("N3pixels2")->trigger();
}

void GridAndDots(Settings& settings) {
  settings.grille = 2;
  settings.vecteur = false;
  settings.epaisseur_vecteur = 3;
}

// Strong noise on channel 1, so that every draw of the generator shows in the trace.
void NoisySine(FormHarness& harness) {
  harness.Choose("RadioGroupNumeroVoie", 0);
  harness.Retype("EditNiveauBruit", Decimal("0.4"));
  harness.PressEnter("EditNiveauBruit");
}

void NoisySine(Settings& settings) { settings.channels[1].niveau_bruit = 0.4; }

// Enter redraws without changing anything.
void StartUp(FormHarness& harness) { harness.PressEnter("EditFrequence"); }

void StartUp(Settings&) {}

void Everything(FormHarness& harness) {
  SquareAt1kHz(harness);
  ShiftedTriangle(harness);
  TimeBaseSteps(harness);
  GridAndDots(harness);
  NoisySine(harness);
}

void Everything(Settings& settings) {
  SquareAt1kHz(settings);
  ShiftedTriangle(settings);
  TimeBaseSteps(settings);
  GridAndDots(settings);
  NoisySine(settings);
}

struct Scenario {
  const char* name;
  void (*drive)(FormHarness&);
  void (*set)(Settings&);
};

const Scenario kScenarios[] = {
    {"start-up settings", StartUp, StartUp},
    {"channel 2 square at 1 kHz, duty 25", SquareAt1kHz, SquareAt1kHz},
    {"channel 3 triangle with phase, sensitivity and position", ShiftedTriangle, ShiftedTriangle},
    {"time base steps", TimeBaseSteps, TimeBaseSteps},
    {"grid 2 and dots of size 3", GridAndDots, GridAndDots},
    {"noisy sine", NoisySine, NoisySine},
    {"all of them", Everything, Everything},
};

// Frequencies typed with more than 15 significant digits, on the 100 s/div rung where the last
// digits move pixels: the window's field holds the text as typed, and so must the words.
struct ManyDigits {
  const char* text;
  double value;
  int forme;
};

const ManyDigits kManyDigits[] = {
    {"103037015.03899457", 103037015.03899457, 2},
    {"103037015.03899457", 103037015.03899457, 4},
    {"860392800449316.62", 860392800449316.62, 2},
    {"1.2345678901234567e300", 1.2345678901234567e300, 2},
};

constexpr int kHundredSecondsRung = 33;

Canvas CanvasOf(const QImage& image) {
  Canvas canvas;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) canvas.SetPixel(x, y, image.pixel(x, y) & 0xFFFFFFu);
  }
  return canvas;
}

}  // namespace

class CommandLinePictureTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void sameAsTheWindow_data() {
    QTest::addColumn<int>("scenario");
    for (int i = 0; i < static_cast<int>(std::size(kScenarios)); ++i)
      QTest::newRow(kScenarios[i].name) << i;
  }

  void sameAsTheWindow() {
    QFETCH(int, scenario);
    const Scenario& chosen = kScenarios[scenario];
    FormHarness harness;
    SetNoiseClock([] { return kSeed; });
    chosen.drive(harness);
    QVERIFY(harness.messages.empty());
    const QImage window = harness.Picture();
    QCOMPARE(window.size(), QSize(Canvas::kWidth, Canvas::kHeight));

    Settings settings{.seed = kSeed};
    chosen.set(settings);
    const testing::AssertionResult same =
        MatchesPicture(RenderOscillogram(settings), CanvasOf(window));
    QVERIFY2(same, same.message());
  }

  void manyDigitValuesDrawTheSame_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(kManyDigits)); ++i) {
      QTest::newRow(
          (std::string(kManyDigits[i].text) + " forme " + std::to_string(kManyDigits[i].forme))
              .c_str())
          << i;
    }
  }

  void manyDigitValuesDrawTheSame() {
    QFETCH(int, row);
    const ManyDigits& c = kManyDigits[row];
    FormHarness harness;
    SetNoiseClock([] { return kSeed; });
    harness.Choose("RadioGroupForme", c.forme);
    harness.Retype("EditFrequence", Decimal(c.text));
    harness.PressEnter("EditFrequence");
    for (int rung = 18; rung < kHundredSecondsRung; ++rung)
      harness.Button("ButtonBasedetempsPlus")->click();
    QVERIFY(harness.messages.empty());

    Settings settings{.seed = kSeed};
    settings.channels[1].forme = c.forme;
    settings.channels[1].frequence = c.value;
    settings.index_basedetemps = kHundredSecondsRung;
    const testing::AssertionResult same =
        MatchesPicture(RenderOscillogram(settings), CanvasOf(harness.Picture()));
    QVERIFY2(same, same.message());
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::CommandLinePictureTest)
#include "command_line_picture_test.moc"
