// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "texts/locale_language.h"

namespace morvane {
namespace {

// Checks how a language is chosen from a locale name or from the environment, and what the message
// catalogue then says in it. Expected texts are written out in full, so a change of wording,
// punctuation or plural form in the catalogue has to be made here too. The environment test alters
// the variables of the test process itself and relies on ScopedVariable to restore them after each
// row.
TEST(LanguageOfLocale, ReadsTheLanguageAsADebianProgramDoes) {
  const struct {
    const char* locale;
    Language language;
  } cases[] = {
      {"fr_FR.UTF-8", Language::fr}, {"fr_BE@euro", Language::fr},  {"fr_CA.utf8", Language::fr},
      {"fr", Language::fr},          {"en_GB.UTF-8", Language::en}, {"C", Language::en},
      {"C.UTF-8", Language::en},     {"POSIX", Language::en},       {"nl_NL.UTF-8", Language::en},
      {"de_DE.UTF-8", Language::de}, {"ar_SA.UTF-8", Language::ar}, {"", Language::en},
      {"french", Language::en},      {"frr_DE", Language::en},
  };
  // "french" and "frr_DE" begin with fr yet give English, which catches a reading of the first two
  // letters alone. Dutch falls back to English as well.
  for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

// Sets an environment variable for one test and puts it back after.
class ScopedVariable {
public:
  // A null value unsets the variable, which is not the same as setting it to an empty string; the
  // cases below use both.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied at once, since the text behind getenv's pointer may change or go away with the setenv
    // that follows.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // An empty `old_` means that the variable did not exist, so it is removed again rather than left
  // empty.
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the variable a second time, perhaps after a later change.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

// Being set is enough to win: "C" in LC_ALL gives English although LANG asks for French.
TEST(LanguageOfEnvironment, TakesTheFirstOfLcAllLcMessagesAndLangThatIsSet) {
  const struct {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language language;
  } cases[] = {
      {nullptr, nullptr, "fr_FR.UTF-8", Language::fr},
      {"C", nullptr, "fr_FR.UTF-8", Language::en},
      {"", nullptr, "fr_FR.UTF-8", Language::fr},  // an empty one counts as unset
      {nullptr, "en_US.UTF-8", "fr_FR.UTF-8", Language::en},
      {"fr_FR.UTF-8", "en_US.UTF-8", nullptr, Language::fr},
      {nullptr, nullptr, nullptr, Language::en},
  };
  for (const auto& c : cases) {
    // All three are controlled in each row, null ones included, so that the settings of the
    // machine running the test cannot leak in.
    const ScopedVariable lc_all("LC_ALL", c.lc_all);
    const ScopedVariable lc_messages("LC_MESSAGES", c.lc_messages);
    const ScopedVariable lang("LANG", c.lang);
    EXPECT_EQ(LanguageOfEnvironment(), c.language)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(Say, FillsThePlaceholdersInTheCataloguesOrder) {
  EXPECT_EQ(Say(Message::sheet_exercise_title, Language::fr, {"2", "Déphasage"}),
            "Exercice 2 : Déphasage");
  EXPECT_EQ(Say(Message::sheet_exercise_title, Language::en, {"2", "Phase shift"}),
            "Exercise 2: Phase shift");
  // The same argument may come twice.
  EXPECT_EQ(Say(Message::request_too_many_of_kind, Language::en, {"--variants 50", "period", "45"}),
            "--variants 50: \u201Cperiod\u201D gives only 45 exercises with different answers; ask "
            "for 45 or fewer, or leave \u201Cperiod\u201D out of the kinds.");
  // Missing arguments leave their places empty and the fixed text intact.
  EXPECT_EQ(Say(Message::sheet_exercise_title, Language::en, {}), "Exercise : ");
}

// The languages part at zero: French takes the singular, "0 réponse juste", and English the
// plural, "0 right answers". The count fills the first place and the "3" passed beside it the
// second.
TEST(SayCount, TakesTheFormEachLanguageUsesForTheCount) {
  const struct {
    Language language;
    unsigned long count;
    const char* said;
  } cases[] = {
      {Language::fr, 0, "0 réponse juste sur 3."},   {Language::fr, 1, "1 réponse juste sur 3."},
      {Language::fr, 2, "2 réponses justes sur 3."}, {Language::en, 0, "0 right answers out of 3."},
      {Language::en, 1, "1 right answer out of 3."}, {Language::en, 2, "2 right answers out of 3."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SayCount(Message::practice_summary, c.language, c.count, {"3"}), c.said) << c.count;
}

TEST(Sentence, SaysItsMessagesAndChoicesInTheLanguageAsked) {
  // The choices are joined with commas and the language's own word for "or" before the last.
  const Sentence sentence{Message::usage_expected,
                          {std::string("--lang de"), Choices{{"fr", "en", "de"}}}};
  EXPECT_EQ(Say(sentence, Language::en), "--lang de: expected fr, en or de");
  EXPECT_EQ(Say(sentence, Language::fr), "--lang de : il faut fr, en ou de");
  // A message given as an argument is put into words only by Say, so it follows the language asked
  // there.
  const Sentence nested{Message::usage_expected,
                        {std::string("--ch1 f=2V"), Message::entry_frequency_expected}};
  EXPECT_EQ(Say(nested, Language::fr),
            "--ch1 f=2V : il faut une fréquence en Hz, comme 1kHz ou 50 Hz");
}

TEST(LanguageTable, HoldsTheWindowsTwoLanguages) {
  EXPECT_EQ(LanguageOfCode("fr"), Language::fr);
  EXPECT_EQ(LanguageOfCode("en"), Language::en);
  // Codes are matched with their case, and an unknown one gives no language instead of falling
  // back to English as a locale does.
  EXPECT_EQ(LanguageOfCode("FR"), std::nullopt);
  EXPECT_EQ(About(Language::fr).name, "Français");
  EXPECT_EQ(DecimalSeparator(Language::fr), ',');
  EXPECT_EQ(DecimalSeparator(Language::en), '.');
  EXPECT_EQ(About(Language::fr).qt_catalogue, "qtbase_fr");
  EXPECT_TRUE(About(Language::en).qt_catalogue.empty());
}

// Channels count from 1, so 0 and 5 are the nearest numbers outside the range on either side.
TEST(ChannelName, NamesTheFourChannels) {
  EXPECT_EQ(ChannelName(1, Language::fr), "Voie 1");
  EXPECT_EQ(ChannelName(4, Language::en), "Channel 4");
  EXPECT_THROW(static_cast<void>(ChannelName(0, Language::en)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(ChannelName(5, Language::en)), std::out_of_range);
}

}  // namespace
}  // namespace morvane
