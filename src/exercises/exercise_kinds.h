// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "exercises/exercise.h"

// The kinds of exercise as the command line names them, in English or in French.

namespace morvane {

inline constexpr ExerciseKind kAllKinds[] = {
    ExerciseKind::Period,     ExerciseKind::Amplitude, ExerciseKind::DcComponent,
    ExerciseKind::PhaseShift, ExerciseKind::DutyRatio, ExerciseKind::Noise,
};

// "period", "amplitude", "offset", "phase", "duty", "noise".
std::string_view KindName(ExerciseKind kind);

// A name of KindName's or its French one ("periode", "amplitude", "composante", "dephasage",
// "rapport", "bruit"; accents optional), in any case.
std::optional<ExerciseKind> ParseKind(std::string_view name);

}  // namespace morvane
