// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/waveform_words.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/instrument_state.h"

namespace morvane {
namespace {

// Checks both directions between waveform codes and their words: a table of spellings is read into
// codes, then codes are written as words and read back. A match must cover the whole word, so a
// prefix, a trailing blank or the wrong accent yields no code.
TEST(ReadWaveformWord, TakesBothLanguagesAnyCaseAccentsOptional) {
  struct Case {
    const char* word;
    std::optional<int> forme;
  };
  const Case kCases[] = {
      {"off", FormeOff},
      {"arr\u00EAt", FormeOff},
      {"arret", FormeOff},
      {"ARR\u00CAT", FormeOff},
      {"dc", FormeContinu},
      {"DC", FormeContinu},
      {"continu", FormeContinu},
      {"sine", FormeSinus},
      {"Sinus", FormeSinus},
      {"square", FormeRectangle},
      {"carr\u00E9", FormeRectangle},
      {"carre", FormeRectangle},
      {"CARR\u00C9", FormeRectangle},
      {"rectangle", FormeRectangle},
      {"triangle", FormeTriangle},
      {"Triangle", FormeTriangle},
      {"sawtooth", std::nullopt},
      {"carr", std::nullopt},
      {"carr\u00E8", std::nullopt},
      {"", std::nullopt},
      {"sine ", std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(ReadWaveformWord(c.word), c.forme) << c.word;
}

TEST(WaveformWord, EachCodesEnglishWordReadsBack) {
  for (int forme = FormeOff; forme <= FormeTriangle; ++forme) {
    EXPECT_EQ(ReadWaveformWord(WaveformWord(forme)), forme) << WaveformWord(forme);
  }
  // The round trip alone would also accept "rectangle", which reads back to the same code, so the
  // exact word is pinned here.
  EXPECT_EQ(WaveformWord(FormeRectangle), "square");
}

}  // namespace
}  // namespace morvane
