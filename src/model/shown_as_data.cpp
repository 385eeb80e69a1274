// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shown_as_data.h"

#include "model/utf8.h"

namespace morvane {

namespace {

// Quotes outside text for a message by copying it one UTF-8 character at a time, writing whatever
// could disturb the message as a backslash escape, and stopping when the limit is reached. Length
// is counted in characters of output, so an escape costs its full width and is written whole or
// not at all.
constexpr std::string_view kEllipsis = "\u2026";

// Marks that move, join, hide or break the text around them.
bool IsLayoutMark(char32_t code) {
  return code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
}

std::string Hex(unsigned value, int digits) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4)
    hex[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return hex;
}

std::string Escape(char32_t code) {
  switch (code) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  if (code < 0x80) return "\\x" + Hex(code, 2);
  if (code <= 0xFFFF) return "\\u" + Hex(code, 4);
  return "\\U" + Hex(code, 8);
}

}  // namespace

std::string ShownAsData(std::string_view text, std::size_t limit) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = ReadUtf8(text, at);
    std::string piece;
    std::size_t width = 1;
    if (!character.valid) {
      piece = "\\x" + Hex(static_cast<unsigned char>(text[at]), 2);
    } else if (IsControlCharacter(character.code) || IsNoncharacter(character.code) ||
               IsLayoutMark(character.code)) {
      piece = Escape(character.code);
    } else {
      piece = text.substr(at, character.length);
    }
    // Escapes are plain ASCII, so their byte count is their width; a character copied as it is
    // counts as one, however many bytes it has.
    if (piece.front() == '\\') width = piece.size();
    at += character.length;
    // The ellipsis takes the place of one character, so that a cut text is `limit` long too.
    const bool last = at == text.size();
    // With a limit of 60, a piece that is not the last may bring the count to 59 at most, while
    // the last may fill the 60th place. `limit` must be at least 1, as limit - 1 is unsigned.
    if (characters + width > (last ? limit : limit - 1)) return shown + std::string(kEllipsis);
    shown += piece;
    characters += width;
  }
  return shown;
}

}  // namespace morvane
