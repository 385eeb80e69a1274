// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

namespace morvane {

// Decodes one UTF-8 sequence: the lead byte fixes the length and the top bits, and each
// continuation byte adds six more. A failure returns length 1, so a caller advancing by `length`
// tries again at the next byte.
Utf8Character ReadUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const Utf8Character bad = {0, 1, false};
  std::size_t length = 1;
  char32_t code = lead;
  if (lead < 0x80) return {code, 1, true};
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return bad;
  }
  if (at + length > text.size()) return bad;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0u) != 0x80u) return bad;
    code = code << 6 | (next & 0x3Fu);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms by length: E0 80 80 decodes to 0, below the 0x800 that three bytes
  // require.
  if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return bad;
  }
  return {code, length, true};
}

}  // namespace morvane
