// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/waveform_words.h"

#include <array>
#include <string>

#include "model/instrument_state.h"
#include "model/lower_case.h"

namespace morvane {

namespace {

// Translates between waveform words and codes through one table. Reading folds the input to lower
// case without accents and looks for an exact match, so table words must be stored already folded.
// Writing returns the first word listed for the code, which makes the table's order matter.
struct WaveformWordEntry {
  std::string_view word;  // lower case, without accents
  int forme;
};

// The English word of each code comes first.
constexpr std::array<WaveformWordEntry, 10> kWords = {{
    {"off", FormeOff},
    {"arret", FormeOff},
    {"dc", FormeContinu},
    {"continu", FormeContinu},
    {"sine", FormeSinus},
    {"sinus", FormeSinus},
    {"square", FormeRectangle},
    {"carre", FormeRectangle},
    {"rectangle", FormeRectangle},
    {"triangle", FormeTriangle},
}};

// Lower case, and the accented letters of the French words without their accents.
std::string Folded(std::string_view word) {
  // Both cases of e with an acute or a circumflex, matched as whole sequences because the loop
  // below otherwise works on single bytes.
  constexpr std::array<std::string_view, 4> kAccentedE = {"\u00E9", "\u00C9", "\u00EA", "\u00CA"};
  std::string folded;
  for (std::size_t i = 0; i < word.size(); ++i) {
    bool accent = false;
    for (const std::string_view e : kAccentedE) {
      if (word.substr(i).starts_with(e)) {
        folded += 'e';
        // The loop's own ++i takes the last step, so a two-byte letter adds 1 here and 1 there.
        i += e.size() - 1;
        accent = true;
        break;
      }
    }
    if (accent) continue;
    folded += LowerCase(word[i]);
  }
  return folded;
}

}  // namespace

std::optional<int> ReadWaveformWord(std::string_view word) {
  const std::string folded = Folded(word);
  for (const WaveformWordEntry& entry : kWords) {
    if (folded == entry.word) return entry.forme;
  }
  return std::nullopt;
}

std::string_view WaveformWord(int forme) {
  for (const WaveformWordEntry& entry : kWords) {
    if (entry.forme == forme) return entry.word;
  }
  // A code that is not in the table gives an empty word.
  return {};
}

}  // namespace morvane
