// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 read one character at a time, strictly: no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut short.

namespace morvane {

struct Utf8Character {
  char32_t code;       // meaningful only when valid
  std::size_t length;  // bytes taken: the whole sequence, or the one bad byte
  bool valid;
};

// The character that starts at `at`, which must be inside `text`.
Utf8Character ReadUtf8(std::string_view text, std::size_t at);

// C0 controls, DEL and C1 controls.
constexpr bool IsControlCharacter(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// The 66 code points Unicode keeps out of interchange: U+FDD0..U+FDEF and the last two of every
// plane.
constexpr bool IsNoncharacter(char32_t code) {
  return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

}  // namespace morvane
