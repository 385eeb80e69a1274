// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ladders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "model/instrument_state.h"

namespace morvane {
namespace {

class Ladders : public ::testing::Test {
protected:
  void SetUp() override {
    ResetInstrumentState();
    FillBasedetempsValues();
    FillBasedetempsLabels();
    FillGainValues();
    FillGainLabels();
  }
};

// Rung i: mantissa 1, 2, 5 and decade i div 3, counted from the ladder's first decade.
int Mantissa(int i) { return i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 5; }

// The double that the C library reads from the rung's decimal text.
double DecimalRung(int i, int firstDecade) {
  const std::string text = std::to_string(Mantissa(i)) + "e" + std::to_string(i / 3 + firstDecade);
  return std::strtod(text.c_str(), nullptr);
}

// The rung scaled into 1..500, a blank and the prefixed unit; prefixes go by thousands.
std::string Label(int i, const char* const prefixes[], std::string_view unit) {
  const int decade = i / 3;
  const int scale = decade % 3 == 0 ? 1 : decade % 3 == 1 ? 10 : 100;
  return std::to_string(Mantissa(i) * scale) + " " + prefixes[decade / 3] + std::string(unit);
}

TEST_F(Ladders, EveryValueIsTheDoubleNearestItsDecimalRung) {
  for (int i = 0; i < kBasedetempsRungs; ++i) {
    EXPECT_EQ(ValeursBasedetemps[i], DecimalRung(i, -9)) << "time base rung " << i;
  }
  for (int i = 0; i < kGainRungs; ++i) {
    EXPECT_EQ(ValeursGain[i], DecimalRung(i, -6)) << "sensitivity rung " << i;
  }
  EXPECT_EQ(ValeursBasedetemps[0], 1e-9);
  EXPECT_EQ(ValeursBasedetemps[21], 0.01);
  EXPECT_EQ(ValeursBasedetemps[33], 100);
  EXPECT_EQ(ValeursGain[0], 1e-6);
  EXPECT_EQ(ValeursGain[15], 0.1);
  EXPECT_EQ(ValeursGain[26], 500);
}

TEST_F(Ladders, EveryLabelIsTheScaledRungAndItsUnit) {
  const char* const timePrefixes[] = {"n", "\u00B5", "m", ""};
  const char* const voltPrefixes[] = {"\u00B5", "m", ""};
  for (int i = 0; i < kBasedetempsRungs; ++i) {
    EXPECT_EQ(LibellesBasedetemps[i], Label(i, timePrefixes, "s")) << "time base rung " << i;
  }
  for (int i = 0; i < kGainRungs; ++i) {
    EXPECT_EQ(LibellesGain[i], Label(i, voltPrefixes, "V")) << "sensitivity rung " << i;
  }
  EXPECT_EQ(LibellesBasedetemps[0], "1 ns");
  EXPECT_EQ(LibellesBasedetemps[33], "100 s");
  EXPECT_EQ(LibellesGain[0], "1 \u00B5V");
  EXPECT_EQ(LibellesGain[26], "500 V");
}

int CodePoints(std::string_view utf8) {
  int count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

TEST_F(Ladders, TheMicroSignIsOneCharacter) {
  EXPECT_EQ(CodePoints(LibellesBasedetemps[9]), 4);  // "1 µs"
  EXPECT_EQ(CodePoints(LibellesGain[8]), 6);         // "500 µV"
  // U+00B5 MICRO SIGN, not U+03BC GREEK SMALL LETTER MU.
  EXPECT_EQ(LibellesBasedetemps[9], "1 \xC2\xB5s");
}

TEST(LaddersBeforeFilling, AreEmpty) {
  FillBasedetempsValues();
  FillGainLabels();
  ResetInstrumentState();
  EXPECT_EQ(ValeursBasedetemps[18], 0);
  EXPECT_EQ(LibellesGain[18], "");
}

}  // namespace
}  // namespace morvane
