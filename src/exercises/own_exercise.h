// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <vector>

#include "exercises/exercise.h"
#include "settings/settings.h"
#include "texts/texts.h"

// A teacher's own exercise: the readings a teacher asks of one picture drawn from settings of
// their own. Each reading is an exercise of its kind held in divisions and rungs, as the drawn
// exercises are, so that its answers, tolerances, hints and worked answers are theirs; it is
// taken only where the settings give back exactly the values those divisions give.

namespace morvane {

struct OwnExercise {
  Settings settings;               // the picture's, as the teacher gave them
  std::vector<Exercise> readings;  // one a kind asked, in the order asked
};

// A reading that cannot be read on the picture: the sentence names the reading and says why.
class UnreadableReading : public std::invalid_argument {
public:
  explicit UnreadableReading(Sentence sentence)
      : std::invalid_argument(Say(sentence, Language::en)), sentence_(std::move(sentence)) {}

  std::string Said(Language language) const { return Say(sentence_, language); }

private:
  Sentence sentence_;
};

// `settings` must have passed SettingsErrors; `asked` holds each kind once. Throws
// UnreadableReading for the first reading asked that the picture does not show on its graticule.
OwnExercise MakeOwnExercise(const Settings& settings, const std::vector<ExerciseKind>& asked);

}  // namespace morvane
