// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_kinds.h"

#include <array>
#include <span>

#include "model/word_key.h"

namespace morvane {

namespace {

// The words a request may name each kind by; the first of each language is the one messages
// give, the sheets' titles among the others ("Rapport cyclique", "Composante continue").
struct KindWords {
  ExerciseKind kind;
  // Places a row leaves unfilled are empty views, which ParseKind skips.
  std::array<std::string_view, 3> english;
  std::array<std::string_view, 3> french;
};

// ParseKind returns the first row that matches, so a word must not stand in the rows of two kinds.
constexpr KindWords kKindWords[] = {
    {ExerciseKind::Period, {"period"}, {"période"}},
    {ExerciseKind::Amplitude, {"amplitude"}, {"amplitude"}},
    {ExerciseKind::DcComponent, {"offset", "dc component"}, {"composante continue", "composante"}},
    {ExerciseKind::PhaseShift, {"phase", "phase shift"}, {"déphasage"}},
    {ExerciseKind::DutyRatio, {"duty", "duty cycle"}, {"rapport cyclique", "rapport"}},
    {ExerciseKind::Noise, {"noise"}, {"bruit"}},
    {ExerciseKind::EllipsePhase, {"ellipse", "xy phase"}, {"ellipse", "déphasage xy"}},
    {ExerciseKind::RmsValue, {"rms", "rms value"}, {"valeur efficace", "efficace"}},
    {ExerciseKind::RiseTime, {"rise", "rise time"}, {"temps de montée", "montée"}},
    {ExerciseKind::Trigger,
     {"trigger", "trigger level"},
     {"déclenchement", "niveau de déclenchement"}},
};

const KindWords& WordsOf(ExerciseKind kind) {
  for (const KindWords& words : kKindWords) {
    if (words.kind == kind) return words;
  }
  // Each kind of the enumeration has a row, so only a value outside it ends here; a new kind
  // without a row would pass for Period.
  return kKindWords[0];
}

}  // namespace

std::string_view KindName(ExerciseKind kind) { return WordsOf(kind).english[0]; }

std::string_view KindWord(ExerciseKind kind, Language language) {
  const KindWords& words = WordsOf(kind);
  return (language == Language::fr ? words.french : words.english)[0];
}

std::string KnownKindWords(Language language) {
  std::string known;
  // kAllKinds holds only the default kinds, so kNamedKinds follows it to complete the list. The
  // spans give the two arrays, of different lengths, one type to loop over.
  for (const auto& kinds :
       {std::span<const ExerciseKind>(kAllKinds), std::span<const ExerciseKind>(kNamedKinds)}) {
    for (const ExerciseKind kind : kinds)
      known += (known.empty() ? "" : ", ") + std::string(KindWord(kind, language));
  }
  return known;
}

std::optional<ExerciseKind> ParseKind(std::string_view name) {
  // Both sides go through WordKey, so the table can keep its accents and capitals do not matter.
  const std::string key = WordKey(name);
  for (const KindWords& words : kKindWords) {
    for (const auto& language : {words.english, words.french}) {
      for (const std::string_view word : language) {
        // Without the test for empty, an empty name would match the first row's unfilled place and
        // be read as Period.
        if (!word.empty() && key == WordKey(word)) return words.kind;
      }
    }
  }
  return std::nullopt;
}

}  // namespace morvane
