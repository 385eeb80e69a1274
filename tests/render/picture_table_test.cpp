// SPDX-License-Identifier: GPL-3.0-or-later
// One table of settings whose whole pictures every build must draw alike: the x87 build, the
// software extended build and the arm64 build all compare against the same hashes. A changed
// picture prints its hash and leaves <name>.actual.png in the working folder for review.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <ostream>
#include <string>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"
#include "render/canvas.h"
#include "render/fake_host.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"
#include "support/picture_hash.h"
#include "support/png_io.h"

namespace morvane {
namespace {

void AllWaveforms() {
  Forme = {FormeOff, FormeContinu, FormeSinus, FormeRectangle, FormeTriangle};
  Offset[1] = 1.25;
  Phase[2] = 90;
  Frequence[3] = 700;
  DutyCycle[3] = 25;
  Phase[3] = -45;
  Frequence[4] = 333.3;
  DutyCycle[4] = 70;
  Phase[4] = 360;
}

// Rectangles and triangles at the ends of the duty cycle: flat, and sawtooths both ways.
void DutyExtremes() {
  Forme = {FormeOff, FormeRectangle, FormeRectangle, FormeTriangle, FormeTriangle};
  DutyCycle = {0, 0, 100, 0, 100};
  for (int ch = 1; ch <= 4; ++ch) Offset[ch] = ch - 2.5;
}

void FastestTimeBase() {
  AllWaveforms();
  SetTimeBaseIndex(0);
  Frequence = {0, 200, 2.5e8, 1.1e8, 3.7e7};
}

// Sine arguments up to some 10^16 radians.
void SlowestTimeBase() {
  AllWaveforms();
  SetTimeBaseIndex(kBasedetempsRungs - 1);
  Frequence = {0, 200, 1.23456789e12, 0.0173, 9.87654321e9};
}

void FinestSensitivity() {
  AllWaveforms();
  for (int ch = 1; ch <= 4; ++ch) {
    SetGainIndex(ch, 0);
    Vpp[ch] = 5.5e-6;
    NiveauBruit[ch] = 2e-7;
    Offset[ch] = (ch - 2.5) * 1e-6;
  }
}

void CoarsestSensitivity() {
  AllWaveforms();
  for (int ch = 1; ch <= 4; ++ch) {
    SetGainIndex(ch, kGainRungs - 1);
    Vpp[ch] = 3100;
    NiveauBruit[ch] = 40;
  }
}

void HeavyNoise() {
  AllWaveforms();
  for (int ch = 1; ch <= 4; ++ch) NiveauBruit[ch] = 2.5 * Gain[ch];
}

// Held at 2^29 pixels, from both sides, at both ends of the sensitivity ladder; one channel
// just off the top, its noise dipping into the screen.
void FarOffScreen() {
  AllWaveforms();
  SetGainIndex(1, 0);
  DecalageVertical[1] = 1e9;
  SetGainIndex(2, kGainRungs - 1);
  DecalageVertical[2] = -1e15;
  DecalageVertical[3] = -4.2 * Gain[3];
  NiveauBruit[3] = 0.3 * Gain[3];
  Vpp[4] = 1e12;
  Offset[4] = -5e11;
}

// Channel 3's sine leaves the 2^63-pixel range a little way into its sweep: the message, then
// the recovery's cycles fault at the same sample until channel 3 alone is back to its start-up
// values, which draw in full.
void FaultMidSweep() {
  AllWaveforms();
  SetGainIndex(3, 0);
  Forme[3] = FormeSinus;
  Vpp[3] = 1e12;
  Frequence[3] = 200;
}

// AC takes each channel's mean away, ground flattens channel 3 onto its ground row; noise on
// the offset sine, so that the noise rides on the coupled values.
void Couplings() {
  AllWaveforms();
  Offset = {0, 1.25, 1.5, -0.75, 2};
  NiveauBruit[2] = 0.2;
  Couplage = {CouplageDC, CouplageAC, CouplageAC, CouplageMasse, CouplageAC};
}

// Triggered on channel 4's triangle, falling through 1.5 V, on the signal without its noise.
void TriggerHfReject() {
  AllWaveforms();
  VoieDeclenchement = 4;
  NiveauDeclenchement = 1.5;
  FrontDescendant = true;
  RejetHF = true;
}

// Triggered on channel 2's noisy sine rising through -0.5 V: the edge is a noisy sample's.
void TriggerOnNoise() {
  AllWaveforms();
  NiveauBruit[2] = 0.3;
  VoieDeclenchement = 2;
  NiveauDeclenchement = -0.5;
}

// Normal mode with the level above channel 1's DC: no traces, the note.
void TriggerWaiting() {
  AllWaveforms();
  VoieDeclenchement = 1;
  NiveauDeclenchement = 2.5;
  DeclenchementNormal = true;
}

// The difference of the noisy sine and the triangle on 500 mV/div, a division down, over
// the four channels: five legends in the band.
void MathDifferenceOfFour() {
  AllWaveforms();
  OperationMath = MathDifference;
  VoieMathA = 2;
  VoieMathB = 4;
  IndexGainMath = 17;
  DecalageMath = -0.5;
}

// The sum of two channels, one of them off (0 V), on 2 V/div.
void MathSumWithAnOffChannel() {
  AllWaveforms();
  Forme[1] = FormeOff;
  OperationMath = MathSomme;
  VoieMathA = 3;
  VoieMathB = 1;
  IndexGainMath = 19;
}

// A 3:2 Lissajous figure: channel 4's sine across on 2 V/div, held half a division right,
// channel 2's noisy sine up.
void XYLissajous() {
  AllWaveforms();
  Forme[4] = FormeSinus;
  Frequence[4] = 300;
  SetGainIndex(4, 19);
  DecalageVertical[4] = 1;
  NiveauBruit[2] = 0.1;
  VoieX = 4;
  VoieY = 2;
}

// Channel 3's square (700 Hz, 25 %) in volts: its harmonics at 7 bins apart.
void SpectrumVolts() {
  AllWaveforms();
  VoieSpectre = 3;
}

// Channel 2's noisy sine in decibels: its line and the noise floor, at 200 us/div.
void SpectrumDecibels() {
  AllWaveforms();
  SetTimeBaseIndex(16);
  Frequence[2] = 7000;
  NiveauBruit[2] = 0.5;
  VoieSpectre = 2;
  SpectreDecibels = true;
}

struct PictureCase {
  const char* name;
  void (*settings)();
  bool vecteur;
  int epaisseur;
  int grille;
  std::uint64_t hash;
};

const PictureCase kPictureCases[] = {
    {"start_up", [] {}, true, 1, 1, 0x8f2dd19fe50c8b88},
    {"lines_2_solid_grid", AllWaveforms, true, 2, 2, 0x5c582d19ee80fa45},
    {"lines_3_no_grid", AllWaveforms, true, 3, 3, 0x81c15353c1814650},
    {"dots_1", AllWaveforms, false, 1, 1, 0x6bbcb214298b2760},
    {"dots_2", AllWaveforms, false, 2, 2, 0x4014ec37e25f78ef},
    {"dots_3", AllWaveforms, false, 3, 1, 0x4e6def20a3c0b93e},
    {"duty_extremes", DutyExtremes, true, 1, 1, 0xbf623c7a34f93b1e},
    {"fastest_time_base", FastestTimeBase, true, 1, 1, 0xd64372359c0ed2e4},
    {"slowest_time_base", SlowestTimeBase, false, 1, 1, 0xa7fbe1f97ff762ea},
    {"finest_sensitivity", FinestSensitivity, true, 2, 1, 0xb9ab7172e82c97c8},
    {"coarsest_sensitivity", CoarsestSensitivity, false, 2, 1, 0x22d84bbda93af6e8},
    {"heavy_noise", HeavyNoise, true, 1, 2, 0x515cd3a32e29d860},
    {"far_off_screen", FarOffScreen, true, 3, 1, 0xe8649d004c0efea9},
    {"fault_mid_sweep", FaultMidSweep, true, 1, 1, 0x1d6527772c94da28},
    {"couplings", Couplings, true, 2, 1, 0x8a7a66bfa14e446f},
    {"couplings_dots", Couplings, false, 3, 2, 0x62d180914d329c7a},
    {"trigger_hf_reject", TriggerHfReject, true, 1, 1, 0xc2ba4e013fdd2727},
    {"trigger_on_noise", TriggerOnNoise, false, 2, 1, 0xcf2191d2ab3dc2d2},
    {"trigger_waiting", TriggerWaiting, true, 1, 2, 0x74ab3a80028b3039},
    {"math_difference", MathDifferenceOfFour, true, 2, 1, 0x0f69e27668a62f6c},
    {"math_sum_dots", MathSumWithAnOffChannel, false, 2, 2, 0xa61c41eee324984e},
    {"xy_lines", XYLissajous, true, 2, 1, 0xd6bd683ffb62078e},
    {"xy_dots", XYLissajous, false, 3, 2, 0x0ec4b8e958fee8af},
    {"spectrum_volts", SpectrumVolts, true, 1, 1, 0x5bb5a36746ecee11},
    {"spectrum_decibels", SpectrumDecibels, true, 1, 2, 0x28f332d5c509cc0a},
};

void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.name; }

class PictureTable : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureTable, DrawsTheSamePictureEverywhere) {
  const PictureCase& picture = GetParam();
  PrepareStartUpState();
  SetNoiseClock(FixedClock);
  picture.settings();
  Vecteur = picture.vecteur;
  EpaisseurVecteur = picture.epaisseur;
  Grille = picture.grille;
  TakeLastValidCopies();

  Canvas canvas;
  FakeHost host(canvas, SelectedChannelTexts());
  RefreshScreen(canvas, host);

  const bool faults = std::string(picture.name) == "fault_mid_sweep";
  EXPECT_EQ(host.messages.size(), faults ? 1u : 0u);
  const std::uint64_t hash = PictureHash(canvas);
  if (hash != picture.hash) {
    WritePng(canvas, std::string(picture.name) + ".actual.png");
    ADD_FAILURE() << picture.name << ": hash 0x" << std::hex << hash << ", expected 0x"
                  << picture.hash << "; picture written to " << picture.name << ".actual.png";
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, PictureTable, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace morvane
