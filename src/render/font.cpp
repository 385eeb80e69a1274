// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/font.h"

namespace morvane {

// Turns UTF-8 text into glyphs of two built-in bitmap faces and measures it. TextWidth decodes the
// bytes into code points, looks each one up in the face and adds up the advances. Nothing fails on
// bad input: a malformed byte becomes U+FFFD, which the face lacks, so it takes the width of a
// '?'.
extern const BitmapFont kFont8;
extern const BitmapFont kFont12;

const BitmapFont& FontOfSize(int points) { return points <= 10 ? kFont8 : kFont12; }

const BitmapGlyph& GlyphFor(const BitmapFont& font, char32_t code_point) {
  constexpr char32_t kMicroSign = 0xB5;
  constexpr int kMicroIndex = 95;
  if (code_point >= 32 && code_point <= 126) return font.glyphs[code_point - 32];
  if (code_point == kMicroSign) return font.glyphs[kMicroIndex];
  return font.glyphs['?' - 32];
}

std::u32string DecodeUtf8(std::string_view utf8) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t extra = 0;
    char32_t code = lead;
    if ((lead & 0xE0u) == 0xC0u) {
      extra = 1;
      code = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
      extra = 2;
      code = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
      extra = 3;
      code = lead & 0x07u;
    } else if (lead >= 0x80u) {
      // Makes the length check below fail whatever i is, so this byte is replaced on its own.
      extra = utf8.size();  // a stray continuation or invalid lead byte
    }
    bool complete = i + extra < utf8.size();
    for (std::size_t k = 1; complete && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      complete = (next & 0xC0u) == 0x80u;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (!complete) {
      out.push_back(kReplacement);
      // Only the lead byte is skipped, so the bytes after it are decoded afresh: E2 82 41 gives
      // two U+FFFD, then 'A'.
      ++i;
      continue;
    }
    out.push_back(code);
    i += extra + 1;
  }
  return out;
}

int TextWidth(const BitmapFont& font, std::string_view utf8) {
  int width = 0;
  for (const char32_t c : DecodeUtf8(utf8)) width += GlyphFor(font, c).advance;
  return width;
}

}  // namespace morvane
