// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window/page_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/instrument_state.h"
#include "settings/settings_state.h"

namespace morvane {
namespace {

// Tests the conversion between a page link's query and the instrument's settings, both ways.
// ReadLink turns the query into settings, a seed, a language and a list of errors; WriteLink makes
// a query from settings, a seed and a language. The round trips change the instrument's globals
// after a reset, write SettingsInForce, read the text back and compare for exact equality. Other
// tests pin the error messages and the parts of the query that are written or left out.
TEST(PageLink, ReadsMorvaneRendersWordsDecodingTheUrl) {
  const LinkReading link = ReadLink(
      "ch2=Triangle,f=1.5%20kHz,phase=-90%C2%B0,gain=500mV&timebase=%232&grid=off&trace=dots:2&"
      "ch1=off&seed=1700000000&&ch4=vpp=1e%2B3");
  // The message is evaluated only on failure, so errors[0] is not reached while the list is empty.
  EXPECT_TRUE(link.errors.empty()) << link.errors[0];
  Settings expected;
  // Fields not named here keep their defaults, so the comparison also catches a word that changes
  // a setting it should not.
  expected.channels[1].forme = FormeOff;
  expected.channels[2] = {
      .forme = FormeTriangle, .frequence = 1500, .phase = -90, .index_gain = 17};
  expected.channels[4].vpp = 1000;
  // The decoded value is #2, which picks the rung by its index instead of its label.
  expected.index_basedetemps = 2;
  expected.grille = 3;
  expected.vecteur = false;
  expected.epaisseur_vecteur = 2;
  EXPECT_EQ(link.settings, expected);
  EXPECT_EQ(link.seed, 1700000000);
}

TEST(PageLink, NothingGivenIsTheStartUp) {
  // The default Settings must equal the start-up state, since an empty link is compared with them.
  const LinkReading link = ReadLink("");
  EXPECT_TRUE(link.errors.empty());
  EXPECT_EQ(link.settings, Settings{});
  EXPECT_FALSE(link.seed);
}

// Every word at fault is told, as morvane-render tells it; a good seed stands beside them.
TEST(PageLink, TellsEveryBadWordAndKeepsAGoodSeed) {
  const LinkReading link =
      ReadLink("ch1=sine,f=abc&ch2=duty=150&colour=red&grid&trace=lines:4&timebase=3ms&seed=12");
  // The duty cycle's error comes last although its word stands second in the query: the range is
  // reported after the words that cannot be read.
  const std::vector<std::string> expected = {
      "ch1 f=abc: not a number (write it like 200, -1.5, 2e-3, 1.5k or 1.5 kHz)",
      "unknown setting 'colour'",
      "setting 'grid' needs a value",
      "trace lines:4: expected lines or dots, then :1, :2 or :3",
      "timebase 3ms: not a rung; the nearest are 2ms and 5ms",
      "ch2 duty=150: the duty cycle must be between 0 and 100",
  };
  EXPECT_EQ(link.errors, expected);
  EXPECT_EQ(link.seed, 12);
  EXPECT_EQ(ReadLink("seed=1.5").errors,
            std::vector<std::string>{"seed 1.5: expected a whole number of seconds"});
}

TEST(PageLink, WritesEverySettingThatReadsBackExactly) {
  ResetInstrumentState();
  // This sum is not the double nearest 0.3, and a third has no finite decimal form; both read back
  // equal only if enough digits are written.
  Frequence[3] = 0.1 + 0.2;
  Offset[2] = -1.0 / 3;
  Phase[1] = 45.5;
  DutyCycle[4] = 12.5;
  IndexGain[2] = 0;
  Grille = 3;
  Vecteur = false;
  EpaisseurVecteur = 3;
  const std::string query = WriteLink(SettingsInForce(), 1700000000, Language::fr);
  // Cuts out channel 1's group, up to the first separator. The percent and degree signs must be
  // escaped there, as %25 and %C2%B0.
  EXPECT_EQ(query.substr(0, query.find('&')),
            "ch1=sine,f=200Hz,vpp=4V,offset=0V,duty=50%25,noise=20mV,pos=0V,phase=45.5%C2%B0,"
            "gain=1V");
  // Gain index 0 is the 1 µV rung, its micro sign written as two escaped UTF-8 bytes.
  EXPECT_NE(query.find("gain=1%C2%B5V"), std::string::npos) << query;
  EXPECT_TRUE(query.ends_with("&timebase=1ms&grid=off&trace=dots:3&seed=1700000000")) << query;
  const LinkReading link = ReadLink(query);
  EXPECT_TRUE(link.errors.empty());
  EXPECT_EQ(link.settings, SettingsInForce());
  EXPECT_EQ(link.seed, 1700000000);
}

// The oscilloscope's further controls ride in the link when they are on, in morvane-render's
// words, and read back to the very settings; off, they are not written.
TEST(PageLink, CarriesTheFurtherControlsWhenOn) {
  ResetInstrumentState();
  // Checked before the controls are set, while the trigger still has its start-up values.
  EXPECT_EQ(WriteLink(SettingsInForce(), 1700000000, Language::fr).find("trigger"),
            std::string::npos);
  Couplage[2] = CouplageAC;
  Couplage[3] = CouplageMasse;
  VoieDeclenchement = 2;
  NiveauDeclenchement = 0.1;
  FrontDescendant = true;
  RejetHF = true;
  OperationMath = MathDifference;
  VoieMathA = 2;
  VoieMathB = 1;
  IndexGainMath = 17;
  DecalageMath = 0.25;
  VoieX = 1;
  VoieY = 2;
  const std::string query = WriteLink(SettingsInForce(), 1700000000, Language::fr);
  // The closing separator pins the coupling as the last word of channel 2's group.
  EXPECT_NE(query.find("pos=0V,phase=0%C2%B0,gain=1V,coupling=ac&"), std::string::npos) << query;
  // The difference of channels 2 and 1 is written 2-1, gain index 17 as 500mV and the 0.25 V shift
  // as 250mV. The mode is written although the test leaves it at its start-up value.
  EXPECT_NE(query.find("&trigger=ch2,level=100mV,slope=falling,mode=auto,hfreject&"
                       "math=2-1,gain=500mV,pos=250mV&xy=1,2&seed=1700000000"),
            std::string::npos)
      << query;
  const LinkReading link = ReadLink(query);
  EXPECT_TRUE(link.errors.empty());
  EXPECT_EQ(link.settings, SettingsInForce());
}

// The page's language rides beside the settings; French, the start-up's, is not written.
TEST(PageLink, CarriesTheLanguage) {
  ResetInstrumentState();
  const std::string english = WriteLink(SettingsInForce(), 12, Language::en);
  EXPECT_TRUE(english.ends_with("&seed=12&lang=en")) << english;
  EXPECT_EQ(ReadLink(english).language, Language::en);
  EXPECT_TRUE(ReadLink(english).errors.empty());
  EXPECT_EQ(WriteLink(SettingsInForce(), 12, Language::fr).find("lang"), std::string::npos);
  // A repeated word is no error here: the last one wins.
  EXPECT_EQ(ReadLink("lang=en&lang=fr").language, Language::fr);
  // The decoded space is trimmed and the case ignored.
  EXPECT_EQ(ReadLink("lang=%20EN").language, Language::en);
  // Any language of the table names the page's; the window speaks French for those it has not.
  const LinkReading ukrainian = ReadLink("lang=UK&seed=3");
  EXPECT_TRUE(ukrainian.errors.empty());
  // The two fields part here: named_language keeps what the link asked for, language what the
  // window can speak.
  EXPECT_EQ(ukrainian.named_language, Language::uk);
  EXPECT_EQ(ukrainian.language, Language::fr);
  EXPECT_TRUE(WriteLink(SettingsInForce(), 3, Language::uk).ends_with("&seed=3&lang=uk"));
  EXPECT_EQ(ReadLink("seed=3").named_language, std::nullopt);
  const LinkReading bad = ReadLink("lang=xx&seed=3");
  // A code outside the table is an error, and the language falls back to French.
  EXPECT_EQ(bad.errors,
            std::vector<std::string>{"lang xx: expected one of fr, en, es, de, it, pt, ar, uk"});
  EXPECT_EQ(bad.language, Language::fr);
  EXPECT_EQ(ReadLink("lang").errors, std::vector<std::string>{"setting 'lang' needs a value"});
}

}  // namespace
}  // namespace morvane
