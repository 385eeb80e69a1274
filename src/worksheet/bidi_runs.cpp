// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/bidi_runs.h"

#include <fribidi.h>

#include <algorithm>
#include <new>

#include "model/utf8.h"

namespace morvane {

namespace {

// A left-to-right word in a right-to-left paragraph.
constexpr FriBidiLevel kLeftToRightLevel = 2;

struct Characters {
  std::vector<FriBidiChar> codes;
  std::vector<std::size_t> starts;  // each character's first byte, then the line's end
};

Characters Decode(std::string_view line) {
  Characters characters;
  for (std::size_t at = 0; at < line.size();) {
    const Utf8Character character = ReadUtf8(line, at);
    // A byte that starts no character is shown as the replacement character, as HarfBuzz does.
    characters.codes.push_back(character.valid ? character.code : 0xFFFD);
    characters.starts.push_back(at);
    at += character.length;
  }
  characters.starts.push_back(line.size());
  return characters;
}

std::vector<FriBidiLevel> AlgorithmLevels(const std::vector<FriBidiChar>& codes,
                                          const std::vector<FriBidiCharType>& types,
                                          TextDirection paragraph) {
  const auto length = static_cast<FriBidiStrIndex>(codes.size());
  std::vector<FriBidiBracketType> brackets(codes.size());
  fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
  std::vector<FriBidiLevel> levels(codes.size());
  FriBidiParType direction =
      paragraph == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // FriBidi answers 0 when it could not allocate its own working lists.
  if (!codes.empty() && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length,
                                                            &direction, levels.data()) == 0) {
    throw std::bad_alloc();
  }
  return levels;
}

bool Anchors(FriBidiCharType type) {
  return type == FRIBIDI_TYPE_LTR || type == FRIBIDI_TYPE_EN || type == FRIBIDI_TYPE_AN;
}

// A letter written right to left ends a stretch, and so does the Arabic comma, which the
// algorithm counts as a separator of numbers: a list "1، 2، 3" reads from the right. The
// Arabic-Indic digits and their separators belong to numbers.
bool EndsStretch(FriBidiChar code, FriBidiCharType type) {
  return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL ||
         (code >= 0x0600 && code <= 0x06FF && type != FRIBIDI_TYPE_AN);
}

// Each stretch runs from a Latin letter or a digit to the last one before a letter written right
// to left, with the signs that stand just before it ("−1,5 V", "+5 V"), and is raised to the
// level the algorithm gives a left-to-right word.
void KeepStretchesLeftToRight(const std::vector<FriBidiChar>& codes,
                              const std::vector<FriBidiCharType>& types,
                              std::vector<FriBidiLevel>& levels) {
  std::size_t from = 0;
  while (from < codes.size()) {
    std::size_t first = from;
    while (first < codes.size() && !Anchors(types[first])) ++first;
    if (first == codes.size()) return;
    std::size_t start = first;
    while (start > from &&
           (types[start - 1] == FRIBIDI_TYPE_ES || types[start - 1] == FRIBIDI_TYPE_ET) &&
           !EndsStretch(codes[start - 1], types[start - 1])) {
      --start;
    }
    std::size_t last = first;
    std::size_t next = first + 1;
    for (; next < codes.size() && !EndsStretch(codes[next], types[next]); ++next) {
      if (Anchors(types[next])) last = next;
    }
    for (std::size_t i = start; i <= last; ++i) {
      levels[i] = std::max(levels[i], kLeftToRightLevel);
    }
    from = next;
  }
}

// Rule L2: from the highest level down to the lowest odd one, 1, every sequence of runs at that
// level or higher turns round.
void Reorder(std::vector<BidiRun>& runs, std::vector<FriBidiLevel> levels, FriBidiLevel highest) {
  for (FriBidiLevel level = highest; level >= 1; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (levels[i] < level) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < runs.size() && levels[end] >= level) ++end;
      std::reverse(runs.begin() + long(i), runs.begin() + long(end));
      std::reverse(levels.begin() + long(i), levels.begin() + long(end));
      i = end;
    }
  }
}

}  // namespace

std::vector<BidiRun> VisualRuns(std::string_view line, TextDirection paragraph) {
  const Characters characters = Decode(line);
  const std::vector<FriBidiChar>& codes = characters.codes;
  std::vector<FriBidiCharType> types(codes.size());
  fribidi_get_bidi_types(codes.data(), static_cast<FriBidiStrIndex>(codes.size()), types.data());
  std::vector<FriBidiLevel> levels = AlgorithmLevels(codes, types, paragraph);
  if (paragraph == TextDirection::RightToLeft) KeepStretchesLeftToRight(codes, types, levels);

  std::vector<BidiRun> runs;
  std::vector<FriBidiLevel> run_levels;
  FriBidiLevel highest = 0;
  for (std::size_t i = 0; i < codes.size();) {
    std::size_t end = i + 1;
    while (end < codes.size() && levels[end] == levels[i]) ++end;
    runs.push_back({characters.starts[i], characters.starts[end], levels[i] % 2 == 1});
    run_levels.push_back(levels[i]);
    highest = std::max(highest, levels[i]);
    i = end;
  }
  Reorder(runs, run_levels, highest);
  return runs;
}

}  // namespace morvane
