// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/reading_words.h"

#include <array>

#include "exercises/exercise_kinds.h"
#include "model/word_key.h"

namespace morvane {

namespace {

// The readings beside the kinds' own names; the first `listed` of each language are the
// messages'.
struct ReadingWords {
  ExerciseKind kind;
  std::size_t listed;
  // Places left over in a row are empty views, which ParseReadingWord skips.
  std::array<std::string_view, 4> english;
  std::array<std::string_view, 4> french;
};

// The order of the rows, and of the words within them, is the order KnownReadingWords prints; a
// word past `listed`, such as "high time", is understood but not printed.
constexpr ReadingWords kReadingWords[] = {
    {ExerciseKind::Period, 2, {"period", "frequency"}, {"période", "fréquence"}},
    {ExerciseKind::Amplitude,
     2,
     {"peak-to-peak", "maximum", "peak to peak", "amplitude"},
     {"crête à crête", "maximum", "tension maximale", "amplitude"}},
    {ExerciseKind::DcComponent, 1, {"DC component"}, {"composante continue"}},
    {ExerciseKind::PhaseShift, 2, {"time shift", "phase"}, {"décalage temporel", "déphasage"}},
    {ExerciseKind::DutyRatio, 1, {"duty cycle", "high time"}, {"rapport cyclique", "durée haute"}},
};

// The kinds an own picture may be asked for; the noise's is refused with its own sentence.
bool OwnReading(ExerciseKind kind) {
  if (kind == ExerciseKind::Noise) return true;
  for (const ReadingWords& words : kReadingWords) {
    if (words.kind == kind) return true;
  }
  return false;
}

}  // namespace

std::optional<ExerciseKind> ParseReadingWord(std::string_view word) {
  if (const std::optional<ExerciseKind> kind = ParseKind(word)) {
    // A kind's own name settles the matter here: one that OwnReading turns down is not looked up
    // again among the readings.
    if (OwnReading(*kind)) return kind;
    return std::nullopt;
  }
  // Both sides of the comparison go through WordKey, so the table can keep its words as they are
  // printed.
  const std::string key = WordKey(word);
  for (const ReadingWords& words : kReadingWords) {
    for (const auto& language : {words.english, words.french}) {
      for (const std::string_view known : language) {
        if (!known.empty() && key == WordKey(known)) return words.kind;
      }
    }
  }
  return std::nullopt;
}

std::string KnownReadingWords(Language language) {
  std::string known;
  for (const ReadingWords& words : kReadingWords) {
    const auto& written = language == Language::fr ? words.french : words.english;
    // In English this gives "period, frequency, peak-to-peak, maximum, DC component, time shift,
    // phase, duty cycle".
    for (std::size_t i = 0; i < words.listed; ++i)
      known += (known.empty() ? "" : ", ") + std::string(written[i]);
  }
  return known;
}

}  // namespace morvane
