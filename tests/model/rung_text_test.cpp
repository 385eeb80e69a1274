// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/rung_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ladders.h"

namespace morvane {
namespace {

// Checks that a text names the right rung of a ladder, and that the text written for a rung leads
// back to it. A value with a unit must hit a rung exactly, or the two nearest are offered instead.
// A bare number settles for the nearest rung but is reported as such with its neighbours, and "#n"
// picks a rung by index. The second test walks both ladders from end to end.
TEST(ReadRung, ReadsLabelsValuesWithUnitsAndIndexes) {
  struct Case {
    const char* text;
    Ladder ladder;
    RungStatus status;
    int index;
    std::vector<int> near;
  };
  constexpr auto kGain = Ladder::Sensitivity;
  constexpr auto kTime = Ladder::TimeBase;
  // Rungs go 1, 2, 5 in each decade, from 1 µV or 1 ns. Index 17 is 3 * 5 + 2, so mantissa 5 in
  // the sixth decade, which gives 0.5 V. The bare 3 lies between 2 V (19) and 5 V (20) and takes
  // 19 as the closer. "#99999999999" exceeds a 32-bit int and must not wrap round to a valid
  // index.
  const Case kCases[] = {
      {"500 mV", kGain, RungStatus::Read, 17, {}},
      {"500mV", kGain, RungStatus::Read, 17, {}},
      {"0.5V", kGain, RungStatus::Read, 17, {}},
      {"2 V/div", kGain, RungStatus::Read, 19, {}},
      {"10 uV", kGain, RungStatus::Read, 3, {}},
      {"1\u00B5V", kGain, RungStatus::Read, 0, {}},
      {"500V", kGain, RungStatus::Read, 26, {}},
      {"#18", kGain, RungStatus::Read, 18, {}},
      {"#0", kTime, RungStatus::Read, 0, {}},
      {"#33", kTime, RungStatus::Read, 33, {}},
      {"2ms", kTime, RungStatus::Read, 19, {}},
      {"2 ms/div", kTime, RungStatus::Read, 19, {}},
      {"5 \u00B5s", kTime, RungStatus::Read, 11, {}},
      {"1e-9s", kTime, RungStatus::Read, 0, {}},
      {"100 s", kTime, RungStatus::Read, 33, {}},
      // Bare numbers: the nearest rung in V or s, with its neighbours.
      {"1", kGain, RungStatus::BareNumber, 18, {17, 18, 19}},
      {"3", kGain, RungStatus::BareNumber, 19, {18, 19, 20}},
      {"0", kGain, RungStatus::BareNumber, 0, {0, 1}},
      {"1e6", kGain, RungStatus::BareNumber, 26, {25, 26}},
      {"2m", kTime, RungStatus::BareNumber, 19, {18, 19, 20}},
      // Between rungs and beyond the ladder: the two nearest.
      {"3V", kGain, RungStatus::BetweenRungs, -1, {19, 20}},
      {"0.5uV", kGain, RungStatus::BetweenRungs, -1, {0, 1}},
      {"1kV", kGain, RungStatus::BetweenRungs, -1, {25, 26}},
      {"-1V", kGain, RungStatus::BetweenRungs, -1, {0, 1}},
      {"1.5ms", kTime, RungStatus::BetweenRungs, -1, {18, 19}},
      {"#27", kGain, RungStatus::NoSuchIndex, -1, {}},
      {"#-1", kGain, RungStatus::NoSuchIndex, -1, {}},
      {"#99999999999", kTime, RungStatus::NoSuchIndex, -1, {}},
      {"2ms", kGain, RungStatus::WrongUnit, -1, {}},
      {"1V", kTime, RungStatus::WrongUnit, -1, {}},
      {"#", kGain, RungStatus::NotARung, -1, {}},
      {"#1V", kGain, RungStatus::NotARung, -1, {}},
      {"# 3", kGain, RungStatus::NotARung, -1, {}},
      {"V", kGain, RungStatus::NotARung, -1, {}},
      {"", kTime, RungStatus::NotARung, -1, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const RungReading reading = ReadRung(c.text, c.ladder);
    EXPECT_EQ(reading.status, c.status);
    EXPECT_EQ(reading.index, c.index);
    // The order counts too: neighbours are listed upwards, and at an end of the ladder only two
    // remain.
    EXPECT_EQ(reading.near, c.near);
  }
}

// What a worksheet writes on a command line reads back to the same rung.
TEST(RungText, EveryRungsTextReadsBack) {
  for (const Ladder ladder : {Ladder::TimeBase, Ladder::Sensitivity}) {
    for (int i = 0; i < RungCount(ladder); ++i) {
      const std::string text = RungText(ladder, i);
      // A blank would split the text into two arguments unless it were quoted.
      EXPECT_EQ(text.find(' '), std::string::npos) << text;
      const RungReading reading = ReadRung(text, ladder);
      EXPECT_EQ(reading.status, RungStatus::Read) << text;
      EXPECT_EQ(reading.index, i) << text;
    }
  }
  // The loop above trusts RungCount, so a count that was too small would leave rungs untried;
  // these lines tie it to the ladder sizes.
  EXPECT_EQ(RungCount(Ladder::TimeBase), kBasedetempsRungs);
  EXPECT_EQ(RungCount(Ladder::Sensitivity), kGainRungs);
  EXPECT_EQ(RungText(Ladder::Sensitivity, 17), "500mV");
  EXPECT_EQ(RungText(Ladder::TimeBase, 11), "5\u00B5s");
}

}  // namespace
}  // namespace morvane
