// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_words.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/instrument_state.h"
#include "settings/settings_options.h"
#include "settings/settings_state.h"

namespace morvane {
namespace {

// Applies the words as options to fresh Settings, so a value that SettingsWords failed to write
// stays at its default and shows up as a difference in the caller's comparison.
Settings ReadBack(const std::vector<SettingWord>& words) {
  Settings settings;
  TypedValues typed;
  for (const SettingWord& word : words) {
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function.
    EXPECT_TRUE(IsSettingsOption(word.name)) << word.name;
    ApplySettingsOption(settings, typed, word.name, word.name, word.value);
  }
  return settings;
}

TEST(SettingsWords, WriteTheStartUpStateInMorvaneRendersWords) {
  // The settings are read from the instrument's shared state, so it is reset first, lest an
  // earlier test's changes appear in the words.
  ResetInstrumentState();
  Settings settings = SettingsInForce();
  settings.seed = 1700000000;
  const std::vector<SettingWord> words = SettingsWords(settings);
  // Fatal, as the lines below index the words: the channel groups first, then the time base, grid,
  // trace and seed.
  ASSERT_EQ(words.size(), 8u);
  EXPECT_EQ(words[0], (SettingWord{"ch1",
                                   "sine,f=200Hz,vpp=4V,offset=0V,duty=50%,noise=20mV,"
                                   "pos=0V,phase=0\u00B0,gain=1V"}));
  EXPECT_EQ(words[1].value,
            "square,f=200Hz,vpp=4V,offset=0V,duty=50%,noise=20mV,pos=0V,phase=0\u00B0,gain=1V");
  EXPECT_EQ(words[3].value,
            "off,f=200Hz,vpp=4V,offset=0V,duty=50%,noise=20mV,pos=0V,phase=0\u00B0,gain=1V");
  EXPECT_EQ(words[4], (SettingWord{"timebase", "1ms"}));
  EXPECT_EQ(words[5], (SettingWord{"grid", "1"}));
  EXPECT_EQ(words[6], (SettingWord{"trace", "lines:1"}));
  EXPECT_EQ(words[7], (SettingWord{"seed", "1700000000"}));
}

// The further controls, when given: the coupling last in its channel's group, then the
// trigger, the math channel and XY mode before the seed.
TEST(SettingsWords, WriteTheFurtherControlsInMorvaneRendersWords) {
  // Starts from settings with nothing given, so only what is set below may be written: channel 2's
  // group holds its coupling and no other field.
  Settings settings;
  settings.channels[2].couplage = CouplageMasse;
  settings.trigger = TriggerSettings{3, 0.1, true, false, true};
  // Gain index 17 is written as its sensitivity, 500mV, and the position 0.25 as 250mV.
  settings.math = MathSettings{MathSomme, 4, 1, 17, 0.25};
  settings.xy = XYSettings{2, 3};
  settings.seed = 5;
  const std::vector<SettingWord> words = SettingsWords(settings);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ch2", "coupling=gnd"},
      {"trigger", "ch3,level=100mV,slope=falling,mode=auto,hfreject"},
      {"math", "4+1,gain=500mV,pos=250mV"},
      {"xy", "2,3"},
      {"seed", "5"}};
  // Stops on a differing count, since the loop indexes both lists with the same k.
  ASSERT_EQ(words.size(), expected.size());
  for (std::size_t k = 0; k < words.size(); ++k) {
    EXPECT_EQ(words[k].name, expected[k].first);
    EXPECT_EQ(words[k].value, expected[k].second);
  }
}

// Every value reads back to the very double, however many digits it takes.
TEST(SettingsWords, ReadBackToTheSameSettings) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
  ResetInstrumentState();
  const Settings start_up = SettingsInForce();
  // Each case starts as a copy of the start-up state, and cases[0] stays unchanged to test that
  // state itself.
  std::vector<Settings> cases(5, start_up);
  // 0.1 + 0.2 is 0.30000000000000004, not 0.3, so a writer that rounds to fewer digits fails here.
  // The largest and smallest doubles test both ends of the range.
  cases[1].channels[1] = {FormeContinu, 0.1 + 0.2, 1e-300, -kLargest, 0,
                          kSmallest,    -360,      0,      -1.0 / 3};
  cases[1].channels[4] = {FormeTriangle, kLargest, 5.5e-6, 1234.5678901234567, 100, 2.5e8,
                          359.99,        26,       1e15};
  cases[1].index_basedetemps = 0;
  cases[1].grille = 3;
  cases[1].vecteur = false;
  cases[1].epaisseur_vecteur = 3;
  cases[2].index_basedetemps = 33;
  cases[2].grille = 2;
  cases[2].epaisseur_vecteur = 2;
  cases[3].channels[2].phase = -0.0;
  cases[3].channels[1].couplage = CouplageAC;
  cases[3].channels[3].couplage = CouplageMasse;
  cases[3].channels[4].couplage = CouplageDC;
  cases[3].trigger = TriggerSettings{2, -0.1 + 0.2, true, true, true};
  cases[2].trigger = TriggerSettings{4, 1e-7, false, false, false};
  cases[1].trigger = TriggerSettings{};  // off, written as such
  cases[1].math = MathSettings{MathDifference, 3, 1, 0, -1e-300};
  // A gain and position that were not given must read back as absent, not as some default value.
  cases[2].math = MathSettings{MathSomme, 2, 2, std::nullopt, std::nullopt};
  cases[3].math = MathSettings{};
  cases[1].xy = XYSettings{4, 1};
  cases[2].xy = XYSettings{};
  cases[2].spectrum = SpectrumSettings{3, true};
  cases[3].spectrum = SpectrumSettings{};
  cases[1].spectrum = SpectrumSettings{1, false};
  // Zero is a seed like another and must not be lost as if none were given.
  cases[3].seed = 0;
  cases[4] = Settings{};  // nothing given: no words
  // Above 2147483647, so the seed must not pass through a signed 32-bit integer on its way out or
  // back.
  cases[4].seed = 4102444800;
  for (const Settings& settings : cases) {
    const std::vector<SettingWord> words = SettingsWords(settings);
    // Compares the settings rather than the text, so any spelling that reads back equal passes.
    // The message checks for an empty list before quoting the first word.
    EXPECT_EQ(ReadBack(words), settings) << (words.empty() ? "" : words[0].value);
  }
}

}  // namespace
}  // namespace morvane
