// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/instrument_state.h"

#include <gtest/gtest.h>

#include "model/ladders.h"
#include "model/scale_settings.h"

namespace morvane {
namespace {

template <typename T>
PerChannel<T> Channels(T ch1, T ch2, T ch3, T ch4, T slot0 = T{}) {
  return {slot0, ch1, ch2, ch3, ch4};
}

// Channel 1 a 200 Hz 4 V sine, channel 2 a 200 Hz 4 V 50 % rectangle, both with 0.02 V of
// noise; 3 and 4 off; 1 ms/div and 1 V/div; dotted graticule; 1-pixel lines.
void ExpectStartUpSettings() {
  EXPECT_EQ(Forme, Channels(FormeSinus, FormeRectangle, FormeOff, FormeOff));
  for (int ch = 1; ch <= 4; ++ch) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(Frequence[ch], 200);
    EXPECT_EQ(Vpp[ch], 4);
    EXPECT_EQ(Offset[ch], 0);
    EXPECT_EQ(DutyCycle[ch], 50);
    EXPECT_EQ(NiveauBruit[ch], 0.02);
    EXPECT_EQ(Phase[ch], 0);
    EXPECT_EQ(IndexGain[ch], 18);
    EXPECT_EQ(DecalageVertical[ch], 0);
  }
  EXPECT_EQ(IndexGain[0], 0);
  EXPECT_EQ(IndexBasedetemps, 18);
  EXPECT_EQ(Basedetemps, 0.001);
  EXPECT_EQ(NumeroVoie, 1);
  EXPECT_EQ(Grille, 1);
  EXPECT_TRUE(Vecteur);
  EXPECT_EQ(EpaisseurVecteur, 1);
}

TEST(InstrumentState, ResetRestoresEveryStartUpValue) {
  Forme[3] = FormeTriangle;
  Frequence[1] = 50;
  Vpp[2] = 0;
  Offset[4] = -1;
  DutyCycle[1] = 10;
  NiveauBruit[2] = 0;
  Phase[3] = 90;
  IndexGain[2] = 5;
  Gain[2] = 5e-5;
  DecalageVertical[1] = 2;
  IndexBasedetemps = 0;
  Basedetemps = 1e-9;
  NumeroVoie = 4;
  Grille = 3;
  Vecteur = false;
  EpaisseurVecteur = 3;
  FrequenceValide[1] = 50;
  FillGainValues();

  ResetInstrumentState();
  ExpectStartUpSettings();
  // Before the window exists the ladders are empty and no sensitivity is derived yet.
  EXPECT_EQ(Gain, PerChannel<double>{});
  EXPECT_EQ(ValeursGain[18], 0);
  EXPECT_EQ(FrequenceValide, PerChannel<double>{});
}

TEST(InstrumentState, DerivedSettingsAndCopiesAfterTheWindowsCreation) {
  ResetInstrumentState();
  FillLaddersAndDerive();
  TakeLastValidCopies();

  ExpectStartUpSettings();
  EXPECT_EQ(Gain, Channels(1.0, 1.0, 1.0, 1.0, 1e-6));
  EXPECT_EQ(FrequenceValide, Frequence);
  EXPECT_EQ(VppValide, Vpp);
  EXPECT_EQ(OffsetValide, Offset);
  EXPECT_EQ(DutyCycleValide, DutyCycle);
  EXPECT_EQ(NiveauBruitValide, NiveauBruit);
  EXPECT_EQ(DecalageVerticalValide, DecalageVertical);
  EXPECT_EQ(PhaseValide, Phase);
}

}  // namespace
}  // namespace morvane
