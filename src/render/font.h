// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The bitmap faces embedded in the program, so the oscillogram is the same on every machine.

namespace morvane {

inline constexpr int kMaxGlyphRows = 20;

// One character cell: `advance` columns wide, the font's height tall; bit x of rows[y] set
// means ink at column x of row y.
struct BitmapGlyph {
  int advance;
  std::array<std::uint32_t, kMaxGlyphRows> rows;
};

// Printable ASCII (32..126) at index c - 32, then the micro sign U+00B5 at index 95.
inline constexpr int kGlyphCount = 96;

struct BitmapFont {
  int points;
  int height;
  std::array<BitmapGlyph, kGlyphCount> glyphs;
};

// The 8-point face for sizes up to 10 points, the 12-point face above.
const BitmapFont& FontOfSize(int points);

// The glyph of a code point; '?' for one the face does not hold.
const BitmapGlyph& GlyphFor(const BitmapFont& font, char32_t code_point);

// The characters of a UTF-8 text; a malformed byte counts as one U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

// The width in pixels of a UTF-8 text in a face.
int TextWidth(const BitmapFont& font, std::string_view utf8);

}  // namespace morvane
