// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/word_key.h"

#include "model/latin_composition.h"
#include "model/lower_case.h"
#include "model/meant_text.h"
#include "model/utf8.h"

namespace morvane {

namespace {

// Reduces typed text to a key that can be compared directly with the accepted words. WordKey
// passes the text through MeantText, trims it with WithoutBlanks, then walks it one UTF-8
// character at a time, folding blanks, accents and case. BaseLetter supplies the accent folding.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The letter a composed Latin letter was made from, marks and all taken off.
char32_t BaseLetter(char32_t code) {
  // A base can itself be composed, so the search restarts until no row matches; the table must
  // hold no cycle.
  for (bool found = true; found;) {
    found = false;
    for (const Composition& row : kLatinCompositions) {
      if (row.composed == code) {
        code = row.base;
        found = true;
        break;
      }
    }
  }
  return code;
}

}  // namespace

std::string_view WithoutBlanks(std::string_view text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && IsBlank(text[first])) ++first;
  while (end > first && IsBlank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

std::string WordKey(std::string_view text) {
  // Kept in a named string because `word` below is a view into it.
  const std::string meant = MeantText(text);
  const std::string_view word = WithoutBlanks(meant);
  std::string key;
  for (std::size_t at = 0; at < word.size();) {
    const Utf8Character character = ReadUtf8(word, at);
    if (IsBlank(word[at])) {
      if (!key.ends_with(' ')) key += ' ';
    } else if (character.valid && character.code >= 0x80 && BaseLetter(character.code) < 0x80) {
      key += LowerCase(static_cast<char>(BaseLetter(character.code)));
    } else {
      key += LowerCase(std::string(word.substr(at, character.length)));
    }
    at += character.length;
  }
  return key;
}

}  // namespace morvane
