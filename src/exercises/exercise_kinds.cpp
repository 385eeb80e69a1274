// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_kinds.h"

#include <string>

#include "model/lower_case.h"

namespace morvane {

namespace {

struct KindNames {
  ExerciseKind kind;
  std::string_view english;
  std::string_view french;
};

constexpr KindNames kKindNames[] = {
    {ExerciseKind::Period, "period", "periode"},
    {ExerciseKind::Amplitude, "amplitude", "amplitude"},
    {ExerciseKind::DcComponent, "offset", "composante"},
    {ExerciseKind::PhaseShift, "phase", "dephasage"},
    {ExerciseKind::DutyRatio, "duty", "rapport"},
    {ExerciseKind::Noise, "noise", "bruit"},
};

// Lower case, with é and è (the only accents of the French names) as e.
std::string Folded(std::string_view name) {
  std::string folded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const std::string_view rest = name.substr(i);
    if (rest.starts_with("\u00E9") || rest.starts_with("\u00E8") || rest.starts_with("\u00C9")) {
      folded += 'e';
      ++i;
    } else {
      folded += LowerCase(name[i]);
    }
  }
  return folded;
}

}  // namespace

std::string_view KindName(ExerciseKind kind) {
  for (const KindNames& names : kKindNames) {
    if (names.kind == kind) return names.english;
  }
  return {};
}

std::optional<ExerciseKind> ParseKind(std::string_view name) {
  const std::string folded = Folded(name);
  for (const KindNames& names : kKindNames) {
    if (folded == names.english || folded == names.french) return names.kind;
  }
  return std::nullopt;
}

}  // namespace morvane
