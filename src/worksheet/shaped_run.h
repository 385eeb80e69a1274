// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/bidi_runs.h"
#include "worksheet/font_lookup.h"

// A run of one direction shaped by HarfBuzz into the glyphs a face draws it with: Arabic letters
// joined, lam and alef as one ligature, brackets mirrored in a right-to-left run, and the glyphs
// mapped back to the characters they show, so that a PDF viewer copies the text as written.

typedef struct hb_font_t hb_font_t;

namespace morvane {

// One face, read from its font data as HarfBuzz reads it. Throws DocumentError when the data
// holds no face.
class ShapingFont {
public:
  explicit ShapingFont(const FontData& data);
  ~ShapingFont();
  ShapingFont(const ShapingFont&) = delete;
  ShapingFont& operator=(const ShapingFont&) = delete;

  bool Has(char32_t code) const;
  hb_font_t* Font() const { return font_; }
  double UnitsPerEm() const { return units_per_em_; }

private:
  hb_font_t* font_;
  double units_per_em_;
};

struct ShapedGlyph {
  unsigned long index;
  double x;  // points from the run's left end, y growing downwards
  double y;
};

// Consecutive glyphs that show consecutive bytes of the run's text.
struct GlyphCluster {
  int bytes;
  int glyphs;
  bool operator==(const GlyphCluster&) const = default;
};

struct ShapedRun {
  // The run of `line` shaped at `points` points.
  ShapedRun(const ShapingFont& font, std::string_view line, const BidiRun& run, double points);

  BidiRun run;
  std::vector<ShapedGlyph> glyphs;     // in the text's order: a right-to-left run's from the right
  std::vector<GlyphCluster> clusters;  // in the text's order
  double advance = 0;
};

}  // namespace morvane
