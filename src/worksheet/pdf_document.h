// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "export/scaled_picture.h"
#include "render/colours.h"
#include "texts/text_direction.h"

// A PDF of A4 pages drawn through cairo, with text in DejaVu faces (font_lookup.h). The
// same drawing calls give the same bytes: the file records no creation date, and cairo writes no
// other date or random identifier.
//
// A left-to-right document's text goes to cairo as it is, one glyph a character. A right-to-left
// document's lines are cut into runs by the bidirectional algorithm (bidi_runs.h) and shaped by
// HarfBuzz (shaped_run.h), each glyph carrying the characters it shows; a text is still placed
// from its left end, and the page's layout mirrors where it goes.

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace morvane {

// The document cannot be made: a font is missing, or cairo failed.
class DocumentError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

enum class Face { Regular, Bold, Mono };

struct TextStyle {
  Face face;
  double points;
  Colour colour = clBlack;
  // A shell command reads left to right in every document, and keeps its place.
  bool always_left_to_right = false;
};

class ShapingFont;

class PdfDocument {
public:
  // Points, 1/72 inch.
  static constexpr double kPageWidth = 595.28;
  static constexpr double kPageHeight = 841.89;

  // `title` goes into the file's properties. Throws DocumentError.
  explicit PdfDocument(const std::string& title,
                       TextDirection direction = TextDirection::LeftToRight);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  TextDirection Direction() const { return direction_; }

  double Width(std::string_view text, const TextStyle& style);
  // The first character of `text` that `face` has no glyph for, as UTF-8; in a right-to-left
  // document, that the face its run is set in has none for (a run falls back on the regular
  // face where that has all of its glyphs).
  std::optional<std::string> MissingCharacter(std::string_view text, Face face);

  // The text from x to its right, on the baseline y (y grows downwards).
  void Text(double x, double baseline, std::string_view text, const TextStyle& style);
  // The text broken at blanks into lines no wider than `width`; a word wider than that stays
  // whole on its own line.
  std::vector<std::string> Wrap(std::string_view text, const TextStyle& style, double width);

  void Rule(double x0, double x1, double y, double thickness, Colour colour);

  // The picture's pixels as they are, shown `width` wide with no smoothing.
  void Picture(const ScaledPicture& picture, double x, double y, double width);

  void EndPage();

  // The whole file. Throws DocumentError.
  std::vector<std::uint8_t> Finish();

private:
  void Release();
  void ReleasePageImages();
  void Select(const TextStyle& style);
  void ShapedText(double x, double baseline, std::string_view text, const TextStyle& style);

  std::vector<std::uint8_t> bytes_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  cairo_font_face_t* faces_[3] = {};
  TextDirection direction_;
  std::unique_ptr<ShapingFont> shaping_fonts_[3];  // in a right-to-left document
  std::vector<cairo_surface_t*> page_images_;
};

}  // namespace morvane
