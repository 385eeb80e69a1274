// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/readable_exercises.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worksheet/exercise_kinds.h"
#include "worksheet/exercise_texts.h"
#include "worksheet/expected_answers.h"
#include "worksheet/render_arguments.h"

namespace morvane {
namespace {

// Every exercise the sets draw from, not only those a few seeds pick: its key lines are the
// readings worked out again from its command, each on a whole or half division.
TEST(ReadableExercises, KeyLinesAreTheReadingsOfTheCommand) {
  const std::pair<Language, KeyLanguage> kLanguages[] = {{Language::French, KeyLanguage::French},
                                                         {Language::English, KeyLanguage::English}};
  for (const ExerciseKind kind : kAllKinds) {
    SCOPED_TRACE(KindName(kind));
    VariantRandom random(1700000000);
    const std::vector<Exercise> exercises = ReadableExercises(kind, random);
    EXPECT_GE(exercises.size(), 45u);
    for (const Exercise& exercise : exercises) {
      std::vector<std::string> command = {"morvane-render"};
      for (const std::string& argument : RenderArguments(exercise, 0)) command.push_back(argument);
      for (const auto& [language, key_language] : kLanguages) {
        ASSERT_EQ(KeyLines(exercise, language),
                  ExpectedAnswers(KindTitle(exercise.kind, language), command, key_language));
      }
    }
  }
}

}  // namespace
}  // namespace morvane
