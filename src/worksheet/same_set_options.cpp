// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/same_set_options.h"

#include "exercises/class_levels.h"
#include "exercises/exercise_kinds.h"
#include "settings/settings_words.h"

namespace morvane {

// Rebuilds command-line words from a request: the bare seed first, then the level if one is set
// and the tolerance if its ticks differ from the default, so a default tolerance adds nothing.
std::string SameSetOptions(const WorksheetRequest& request) {
  std::string options = std::to_string(request.seed);
  if (request.level) options += " --level " + std::string(LevelName(*request.level));
  if (request.tolerance.ticks != ReadingTolerance{}.ticks)
    options += " --tolerance " + request.tolerance.ticks.Text('.');
  return options;
}

// Single quotes make the settings' words one shell argument, and the leading space lets the result
// directly follow SameSetOptions.
std::string OwnExerciseOptions(const WorksheetRequest& request) {
  if (!request.own) return {};
  std::string words, asked;
  for (const std::string& word : SettingsArguments(request.own->exercise.settings))
    words += (words.empty() ? "" : " ") + word;
  for (const Exercise& reading : request.own->exercise.readings)
    asked += (asked.empty() ? "" : ",") + std::string(KindName(reading.kind));
  return " --exercise '" + words + "' --ask " + asked + " --exercise-place " +
         std::string(PlaceName(request.own->place));
}

}  // namespace morvane
