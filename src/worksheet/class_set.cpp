// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/class_set.h"

#include <cstdint>

#include "exercises/exercise_picture.h"
#include "exercises/exercise_settings.h"
#include "exercises/exercise_texts.h"
#include "exercises/variant_draw.h"

namespace morvane {

namespace {

// Turns a worksheet request into a class set in which each exercise carries its settings, trace
// marks, picture name and redraw command. VariantExercises first gathers the exercises of each
// variant, the teacher's own before the drawn ones, and DrawClassSet then numbers them and builds
// their commands. The command is kept as separate words and is not run here. The same picture name
// goes into the command and into the exercise, which ties the two together.
std::string PictureName(std::size_t variant, std::size_t exercise, std::size_t variants) {
  return "v" + VariantNumber(variant, variants) + "-" + std::to_string(exercise) + ".png";
}

struct OwnOrDrawn {
  Exercise exercise;
  Settings settings;
  bool own;
};

// Each variant's exercises with the settings they are drawn from: the teacher's own readings
// first, all of one picture, then the drawn ones.
std::vector<std::vector<OwnOrDrawn>> VariantExercises(const WorksheetRequest& request) {
  std::vector<std::vector<OwnOrDrawn>> variants(request.variants);
  if (request.own) {
    // Each variant receives a copy of the same readings, so with OwnPlace::Only the variants are
    // all alike and nothing is drawn.
    for (auto& exercises : variants) {
      for (const Exercise& reading : request.own->exercise.readings)
        exercises.push_back({reading, request.own->exercise.settings, true});
    }
    if (request.own->place == OwnPlace::Only) return variants;
  }
  const std::vector<std::vector<Exercise>> drawn = DrawVariants(
      request.kinds, request.variants, static_cast<std::uint64_t>(request.seed), request.level);
  // Resizing keeps the own readings already in each variant, and the loop below appends the drawn
  // exercises after them.
  variants.resize(drawn.size());
  for (std::size_t v = 0; v < drawn.size(); ++v) {
    for (const Exercise& exercise : drawn[v])
      variants[v].push_back({exercise, ExerciseSettings(exercise, request.seed), false});
  }
  return variants;
}

}  // namespace

std::string VariantNumber(std::size_t variant, std::size_t variants) {
  std::string number = std::to_string(variant);
  // The zeros needed are the difference in length: 7 of 35 has one digit against two, so one '0'
  // goes in front. `variant` must not have more digits than `variants`, because the subtraction is
  // unsigned.
  number.insert(0, std::to_string(variants).size() - number.size(), '0');
  return number;
}

std::string SetTitle(const WorksheetRequest& request) {
  std::string name = request.title;
  if (!request.class_name.empty()) {
    // The dash is written only between two names; with an empty title the class's name stands
    // alone.
    name += (name.empty() ? "" : " \u2014 ") + request.class_name;
  }
  return name;
}

std::string SetExerciseTitle(const SetExercise& exercise, Language language) {
  const std::string title = KindTitle(exercise.exercise.kind, language);
  return exercise.own ? Say(Message::own_exercise_category, language, {title}) : title;
}

ClassSet DrawClassSet(const WorksheetRequest& request, int scale) {
  const std::vector<std::vector<OwnOrDrawn>> variants = VariantExercises(request);
  ClassSet set;
  for (std::size_t v = 0; v < variants.size(); ++v) {
    std::vector<SetExercise>& exercises = set.emplace_back();
    for (std::size_t k = 0; k < variants[v].size(); ++k) {
      const auto& [exercise, settings, own] = variants[v][k];
      const TraceMarks marks = ExerciseMarks(exercise);
      // The indices count from 0 and the names from 1: v = 6 and k = 1 among 35 variants give
      // "v07-2.png".
      std::string picture = PictureName(v + 1, k + 1, variants.size());
      std::vector<std::string> command = {"morvane-render"};
      for (std::string& argument : RedrawArguments(settings, marks))
        command.push_back(std::move(argument));
      // `picture` is copied into the command here, before the next statement moves it into the
      // exercise.
      command.insert(command.end(), {"--scale", std::to_string(scale), "-o", picture});
      exercises.push_back({exercise, settings, marks, std::move(command), std::move(picture), own});
    }
  }
  return set;
}

}  // namespace morvane
