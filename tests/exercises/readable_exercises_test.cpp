// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/readable_exercises.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "exercises/exercise_kinds.h"
#include "exercises/exercise_settings.h"
#include "exercises/exercise_texts.h"
#include "settings/settings_options.h"
#include "settings/settings_validation.h"
#include "settings/settings_words.h"
#include "worksheet/expected_answers.h"

namespace morvane {
namespace {

// The command's words read back as morvane-render reads them: the very settings, all of them
// values the window accepts.
void ExpectWordsReadBack(const Settings& settings, const std::vector<std::string>& arguments) {
  Settings read;
  TypedValues typed;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    const std::string_view option = arguments[i];
    ApplySettingsOption(read, typed, option.substr(2), option, arguments[i + 1]);
  }
  EXPECT_EQ(read, settings);
  EXPECT_EQ(SettingsErrors(read, typed), std::vector<std::string>{});
}

// Every exercise the sets draw from, not only those a few seeds pick: its key lines are the
// readings worked out again from its command, each on a whole or half division. With no level,
// and at Seconde's and a BTS's ends of the rungs.
TEST(ReadableExercises, KeyLinesAreTheReadingsOfTheCommand) {
  const std::pair<Language, KeyLanguage> kLanguages[] = {{Language::fr, KeyLanguage::French},
                                                         {Language::en, KeyLanguage::English}};
  const std::optional<ClassLevel> kLevels[] = {std::nullopt, ClassLevel::Seconde, ClassLevel::Bts};
  for (const std::optional<ClassLevel> level : kLevels) {
    for (const ExerciseKind kind : kAllKinds) {
      SCOPED_TRACE(KindName(kind));
      VariantRandom random(1700000000);
      const std::vector<Exercise> exercises = ReadableExercises(kind, random, RulesOf(level));
      EXPECT_GE(exercises.size(), level ? 1u : 45u);
      for (const Exercise& exercise : exercises) {
        const Settings settings = ExerciseSettings(exercise, 0);
        const std::vector<std::string> arguments = SettingsArguments(settings);
        ExpectWordsReadBack(settings, arguments);
        std::vector<std::string> command = {"morvane-render"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        for (const auto& [language, key_language] : kLanguages) {
          ASSERT_EQ(KeyLines(exercise, language),
                    ExpectedAnswers(KindTitle(exercise.kind, language), command, key_language));
        }
      }
    }
  }
}

// Two channels on unrelated sensitivities (1 mV beside 500 mV per division) read as two
// unrelated scales; the phase exercise keeps them on the same rung or the next.
TEST(ReadableExercises, ThePhasesChannelsStandOnNeighbouringRungs) {
  VariantRandom random(1700000000);
  for (const Exercise& exercise : ReadableExercises(ExerciseKind::PhaseShift, random)) {
    ASSERT_EQ(exercise.traces.size(), 2u);
    EXPECT_LE(std::abs(exercise.traces[0].index_gain - exercise.traces[1].index_gain), 1);
  }
}

}  // namespace
}  // namespace morvane
