// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/class_levels.h"

#include <algorithm>
#include <array>

#include "model/word_key.h"

namespace morvane {

namespace {

using enum ExerciseKind;

constexpr ExerciseKind kSecondeKinds[] = {Period, Amplitude, DcComponent};
constexpr ExerciseKind kPremiereKinds[] = {Period, Amplitude, DcComponent, PhaseShift};
constexpr ExerciseKind kEveryKind[] = {Period,     Amplitude, DcComponent,
                                       PhaseShift, DutyRatio, Noise};
// The trigger at every level, as the first setting a steady trace needs; the RMS value and the
// ellipse from Première, as sines and XY mode come in; the rise time of an edge is a
// technician's reading.
constexpr ExerciseKind kSecondeNamedKinds[] = {Trigger};
constexpr ExerciseKind kPremiereNamedKinds[] = {EllipsePhase, RmsValue, Trigger};
constexpr ExerciseKind kBtsNamedKinds[] = {EllipsePhase, RmsValue, RiseTime, Trigger};

// As French classes meet the oscilloscope: in Seconde, milliseconds and volts read on whole
// divisions; from Première, microseconds, millivolts and half divisions; the sets as they have
// always been drawn in Terminale; every rung of the instrument in a BTS.
constexpr LevelRules kLevels[] = {
    {ClassLevel::Seconde, "1 ms", "100 ms", "1 V", "10 V", false, kSecondeKinds,
     kSecondeNamedKinds},
    {ClassLevel::Premiere, "1 \u00B5s", "100 ms", "1 mV", "10 V", true, kPremiereKinds,
     kPremiereNamedKinds},
    {ClassLevel::Terminale, "1 \u00B5s", "100 ms", "1 mV", "10 V", true, kEveryKind,
     kPremiereNamedKinds},
    {ClassLevel::Bts, "1 ns", "100 s", "1 \u00B5V", "500 V", true, kEveryKind, kBtsNamedKinds},
};

// The words a request may name each level by; the first of each language is the one messages
// give. The French names are taken in both languages, as a French school's levels are known.
struct LevelWords {
  ClassLevel level;
  std::string_view name;
  std::array<std::string_view, 3> french;
  std::array<std::string_view, 3> english;
};

constexpr LevelWords kLevelWords[] = {
    {ClassLevel::Seconde, "seconde", {"seconde", "2de", "2nde"}, {"grade 10", "year 11"}},
    {ClassLevel::Premiere, "premiere", {"première", "1re", "1ère"}, {"grade 11", "year 12"}},
    {ClassLevel::Terminale, "terminale", {"terminale", "tle"}, {"grade 12", "year 13"}},
    {ClassLevel::Bts, "bts", {"BTS"}, {"BTS", "technician"}},
};

const LevelWords& WordsOf(ClassLevel level) {
  for (const LevelWords& words : kLevelWords) {
    if (words.level == level) return words;
  }
  return kLevelWords[0];
}

}  // namespace

const LevelRules& RulesOf(std::optional<ClassLevel> level) {
  for (const LevelRules& rules : kLevels) {
    if (rules.level == level.value_or(ClassLevel::Terminale)) return rules;
  }
  return kLevels[0];
}

bool Offers(std::optional<ClassLevel> level, ExerciseKind kind) {
  const LevelRules& rules = RulesOf(level);
  for (const std::span<const ExerciseKind> kinds : {rules.kinds, rules.named_kinds}) {
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return true;
  }
  return false;
}

ClassLevel FirstLevelOffering(ExerciseKind kind) {
  for (const LevelRules& rules : kLevels) {
    if (Offers(rules.level, kind)) return rules.level;
  }
  return ClassLevel::Bts;
}

std::string_view LevelName(ClassLevel level) { return WordsOf(level).name; }

std::string_view LevelWord(ClassLevel level, Language language) {
  const LevelWords& words = WordsOf(level);
  return (language == Language::fr ? words.french : words.english)[0];
}

std::string KnownLevelWords(Language language) {
  std::string known;
  for (const LevelRules& rules : kLevels)
    known += (known.empty() ? "" : ", ") + std::string(LevelWord(rules.level, language));
  return known;
}

std::optional<ClassLevel> ParseLevel(std::string_view name) {
  const std::string key = WordKey(name);
  for (const LevelWords& words : kLevelWords) {
    for (const auto& language : {words.french, words.english}) {
      for (const std::string_view word : language) {
        if (!word.empty() && key == WordKey(word)) return words.level;
      }
    }
  }
  return std::nullopt;
}

}  // namespace morvane
