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

// Characters that move, join, hide or break the text around them, or that look like a space
// without being one: Unicode's format characters (Cf), the line and paragraph separators, the
// spaces other than U+0020, the fillers and the variation selectors.
bool IsLayoutMark(char32_t code) {
  constexpr struct {
    char32_t first;
    char32_t last;
  } kRanges[] = {
      {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
      {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x08E2, 0x08E2},
      {0x115F, 0x1160},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
      {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
      {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
      {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
      {0xE0000, 0xE0FFF},
  };
  for (const auto& range : kRanges) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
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
