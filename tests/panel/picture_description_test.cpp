// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/picture_description.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/instrument_state.h"
#include "model/ladders.h"

// The picture in words, in both languages, from the settings in force.

namespace morvane {

namespace {

// One picture to describe: the changes made to the start-up settings, and the whole sentence
// expected in each language.
struct DescriptionCase {
  const char* name;
  // Runs after the reset and the filling of the ladders, so it needs to name only what differs
  // from start-up.
  std::function<void()> settings;
  std::string french;
  std::string english;
};

TEST(PictureDescriptionTest, SaysWhatIsDrawn) {
  const DescriptionCase kCases[] = {
      {"program load", [] {},
       "Voie 1 : sinusoïde, 200 Hz, 4 V crête à crête, 1 V/div ; Voie 2 : rectangle, 200 Hz, "
       "4 V crête à crête, rapport cyclique 50 %, 1 V/div ; base de temps 1 ms/div",
       "Channel 1: sine, 200 Hz, 4 V peak to peak, 1 V/div; Channel 2: square, 200 Hz, 4 V peak "
       "to peak, duty cycle 50%, 1 V/div; time base 1 ms/div"},
      {"decimals in each language's way; at 100 mV/div the start-up noise shows",
       [] {
         // Rung 15 is 100 mV/div, a tenth of which is 0.01 V, so the start-up noise of 0.02 V is
         // told. At 1 V/div the limit is 0.1 V and the same noise goes unmentioned. Only the
         // indices are set here, not Gain or Basedetemps.
         Forme[2] = FormeOff;
         Frequence[1] = 1.5;
         Vpp[1] = 0.25;
         IndexGain[1] = 15;
         IndexBasedetemps = 9;
       },
       "Voie 1 : sinusoïde, 1,5 Hz, 0,25 V crête à crête, bruit 0,02 V efficace, 100 mV/div ; base "
       "de temps 1 µs/div",
       "Channel 1: sine, 1.5 Hz, 0.25 V peak to peak, noise 0.02 V rms, 100 mV/div; time base 1 "
       "µs/div"},
      {"DC: its level alone",
       [] {
         // Frequency and peak-to-peak voltage keep their start-up 200 Hz and 4 V, yet neither may
         // appear: for DC the offset is the level.
         Forme[1] = FormeContinu;
         Offset[1] = -2;
         Forme[2] = FormeOff;
       },
       "Voie 1 : continu, -2 V, 1 V/div ; base de temps 1 ms/div",
       "Channel 1: DC, -2 V, 1 V/div; time base 1 ms/div"},
      {"offset, phase, position and a visible noise",
       [] {
         // The noise of 0.1 V is exactly a tenth of a division at 1 V/div, so the limit itself
         // counts as visible; 0.099 V in the next case does not.
         Forme[1] = FormeOff;
         Forme[2] = FormeOff;
         Forme[4] = FormeTriangle;
         Offset[4] = 1;
         DutyCycle[4] = 25;
         Phase[4] = 90;
         NiveauBruit[4] = 0.1;
         DecalageVertical[4] = -0.5;
       },
       "Voie 4 : triangle, 200 Hz, 4 V crête à crête, décalage 1 V, rapport cyclique 25 %, "
       "phase 90°, bruit 0,1 V efficace, position -0,5 V, 1 V/div ; base de temps 1 ms/div",
       "Channel 4: triangle, 200 Hz, 4 V peak to peak, offset 1 V, duty cycle 25%, phase 90°, "
       "noise 0.1 V rms, position -0.5 V, 1 V/div; time base 1 ms/div"},
      {"noise just below a tenth of a division is not told",
       [] {
         Forme[2] = FormeOff;
         NiveauBruit[1] = 0.099;
       },
       "Voie 1 : sinusoïde, 200 Hz, 4 V crête à crête, 1 V/div ; base de temps 1 ms/div",
       "Channel 1: sine, 200 Hz, 4 V peak to peak, 1 V/div; time base 1 ms/div"},
      {"every channel off",
       [] {
         // Channels 3 and 4 are already off at start-up, so this leaves none, and the time base is
         // still told.
         Forme[1] = FormeOff;
         Forme[2] = FormeOff;
       },
       "Aucune voie ; base de temps 1 ms/div", "No channel; time base 1 ms/div"},
  };
  for (const DescriptionCase& test : kCases) {
    SCOPED_TRACE(test.name);
    // The order matters: the reset empties the ladders, so they are filled after it, and the
    // case's own changes come last or the reset would undo them.
    ResetInstrumentState();
    FillBasedetempsLabels();
    FillGainValues();
    FillGainLabels();
    test.settings();
    EXPECT_EQ(PictureDescription(Language::fr), test.french);
    EXPECT_EQ(PictureDescription(Language::en), test.english);
  }
  // The settings and ladders are globals shared with the other tests of the program, so the last
  // case must not leak into the next test.
  ResetInstrumentState();
  ClearLadders();
}

}  // namespace

}  // namespace morvane
