// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/meant_text.h"

#include <algorithm>
#include <optional>

#include "model/latin_composition.h"
#include "model/utf8.h"

namespace morvane {

namespace {

bool IsCombiningMark(char32_t code) { return code >= 0x0300 && code <= 0x036F; }

bool IsNoBreakSpace(char32_t code) { return code == 0x00A0 || code == 0x2007 || code == 0x202F; }

// The table is sorted by letter then mark, so a binary search on the pair finds the only candidate
// row.
std::optional<char32_t> Composed(char32_t base, char32_t mark) {
  const auto before = [](const Composition& row, std::pair<char32_t, char32_t> key) {
    return std::pair(row.base, row.mark) < key;
  };
  const auto row = std::lower_bound(kLatinCompositions.begin(), kLatinCompositions.end(),
                                    std::pair(base, mark), before);
  // For a pair the table lacks, lower_bound stops at the next greater row or the end, hence the
  // equality check.
  if (row == kLatinCompositions.end() || row->base != base || row->mark != mark)
    return std::nullopt;
  return row->composed;
}

void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
    return;
  }
  const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  // U+00E9 has one tail byte: 0xC0 | 3 gives 0xC3, then 0x80 | 0x29 gives 0xA9.
  text += static_cast<char>(kLead[tail] | (code >> (6 * tail)));
  for (int k = tail - 1; k >= 0; --k) text += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
}

}  // namespace

std::string MeantText(std::string_view text) {
  std::string meant;
  // The last character read, held while a following mark may still compose with it.
  constexpr char32_t kNothing = 0xFFFFFFFF;
  // The sentinel lies above U+10FFFF, so it cannot equal a real character.
  char32_t open = kNothing;
  const auto close = [&] {
    if (open != kNothing) AppendUtf8(meant, open);
    open = kNothing;
  };
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = ReadUtf8(text, at);
    const std::optional<char32_t> composed =
        character.valid && IsCombiningMark(character.code) && open != kNothing
            ? Composed(open, character.code)
            : std::nullopt;
    if (composed) {
      // The result stays open, so a second mark can compose with it in turn.
      open = *composed;
    } else if (!character.valid) {
      close();
      meant += text[at];
    } else {
      // A mark that does not compose lands here too and becomes the open character, so later marks
      // no longer reach the letter before it.
      close();
      open = IsNoBreakSpace(character.code) ? U' ' : character.code;
    }
    at += character.length;
  }
  // The last character is still held when the loop ends and would otherwise be lost.
  close();
  return meant;
}

}  // namespace morvane
