// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercises/exercise.h"
#include "texts/texts.h"

// The kinds of exercise as a request names them, in English or in French.

namespace morvane {

// The kinds a request draws when it names none, in this order.
inline constexpr ExerciseKind kAllKinds[] = {
    ExerciseKind::Period,     ExerciseKind::Amplitude, ExerciseKind::DcComponent,
    ExerciseKind::PhaseShift, ExerciseKind::DutyRatio, ExerciseKind::Noise,
};

// Drawn only where a request names them, so that the sets and series drawn before they came
// are drawn the same.
inline constexpr ExerciseKind kNamedKinds[] = {
    ExerciseKind::EllipsePhase,
    ExerciseKind::RmsValue,
    ExerciseKind::RiseTime,
    ExerciseKind::Trigger,
};

// "period", "amplitude", "offset", "phase", "duty", "noise", "ellipse", "rms", "rise",
// "trigger": the name the page and the worksheet's commands write.
std::string_view KindName(ExerciseKind kind);

// The first name a message gives for the kind in `language`: "période", "rapport cyclique".
std::string_view KindWord(ExerciseKind kind, Language language);

// Every kind's first name in `language`, as a list: "period, amplitude, ..., trigger".
std::string KnownKindWords(Language language);

// Any name of the table (exercise_kinds.cpp), in either language, compared as WordKey
// compares words: in any case, accents and blanks optional.
std::optional<ExerciseKind> ParseKind(std::string_view name);

}  // namespace morvane
