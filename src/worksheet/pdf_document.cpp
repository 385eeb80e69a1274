// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>

#include "model/utf8.h"
#include "worksheet/bidi_runs.h"
#include "worksheet/font_lookup.h"
#include "worksheet/shaped_run.h"

namespace morvane {

namespace {

// Once cairo has failed, every later call on the same object does nothing, so a check after each
// call that can fail finds the first failure. Out of memory is the program's common case.
void Check(cairo_status_t status) {
  if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
  if (status != CAIRO_STATUS_SUCCESS) {
    throw DocumentError(std::string("cannot draw the PDF: ") + cairo_status_to_string(status));
  }
}

// Called from cairo's C code, which no exception may cross: a failure is a status.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  try {
    bytes->insert(bytes->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

// Debian 12's cairo (1.16) can crash when memory runs out inside cairo_show_page, or leave a
// picture it cannot later destroy, where it should report CAIRO_STATUS_NO_MEMORY. The pages are
// therefore drawn only with this much address space to spare: more than the largest page takes
// (worksheet_program_test.cpp runs the program under a sweep of memory limits).
constexpr std::size_t kPageHeadroom = std::size_t{16} << 20;

void RequireHeadroom() {
  void* probe = std::malloc(kPageHeadroom);
  if (probe == nullptr) throw std::bad_alloc();
  std::free(probe);
}

void SetColour(cairo_t* cairo, Colour colour) {
  cairo_set_source_rgb(cairo, RedOf(colour) / 255.0, GreenOf(colour) / 255.0,
                       BlueOf(colour) / 255.0);
}

// Each row of a block of the enlarged picture is the row above it, copied whole.
void FillImage(cairo_surface_t* image, const ScaledPicture& picture) {
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  if (data == nullptr) throw std::bad_alloc();
  const int stride = cairo_image_surface_get_stride(image);
  const auto width = static_cast<std::size_t>(picture.Width());
  for (int row = 0; row < picture.Height(); ++row) {
    unsigned char* line = data + row * stride;
    if (picture.RepeatsRowAbove(row)) {
      std::memcpy(line, line - stride, width * sizeof(Colour));
    } else {
      // An RGB24 row is Width() 32-bit pixels, aligned as cairo aligns its rows.
      picture.CopyRow(row, std::span<Colour>(reinterpret_cast<Colour*>(line), width));
    }
  }
  cairo_surface_mark_dirty(image);
}

using ShapingFonts = std::unique_ptr<ShapingFont>[3];

struct FaceRun {
  Face face;
  ShapedRun shaped;
};

// The first character of `text` that `font` has no glyph for, as UTF-8.
std::optional<std::string> FirstMissing(const ShapingFont& font, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = ReadUtf8(text, at);
    if (!character.valid || !font.Has(character.code)) {
      return std::string(text.substr(at, character.length));
    }
    at += character.length;
  }
  return std::nullopt;
}

// A run is set in the style's face, or in the regular one where that has every glyph and the
// style's face does not: DejaVu Sans Mono has fewer Arabic letters than the others.
Face RunFace(const ShapingFonts& fonts, std::string_view characters, Face face) {
  if (FirstMissing(*fonts[int(face)], characters) &&
      !FirstMissing(*fonts[int(Face::Regular)], characters)) {
    return Face::Regular;
  }
  return face;
}

TextDirection Paragraph(const TextStyle& style) {
  return style.always_left_to_right ? TextDirection::LeftToRight : TextDirection::RightToLeft;
}

std::vector<FaceRun> ShapeLine(const ShapingFonts& fonts, std::string_view text,
                               const TextStyle& style) {
  std::vector<FaceRun> runs;
  for (const BidiRun& run : VisualRuns(text, Paragraph(style))) {
    const Face face = RunFace(fonts, text.substr(run.begin, run.end - run.begin), style.face);
    runs.push_back({face, ShapedRun(*fonts[int(face)], text, run, style.points)});
  }
  return runs;
}

}  // namespace

PdfDocument::PdfDocument(const std::string& title, TextDirection direction)
    : direction_(direction) {
  surface_ = cairo_pdf_surface_create_for_stream(Append, &bytes_, kPageWidth, kPageHeight);
  // An empty creation date leaves the date out of the file.
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, "");
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "morvane-worksheet");
  cairo_ = cairo_create(surface_);
  try {
    Check(cairo_surface_status(surface_));
    Check(cairo_status(cairo_));
    for (std::size_t i = 0; i < std::size(faces_); ++i) {
      const FoundFace found = FindFace(static_cast<Face>(i));
      faces_[i] = found.face;
      if (direction_ == TextDirection::RightToLeft) {
        shaping_fonts_[i] = std::make_unique<ShapingFont>(found.data);
      }
    }
  } catch (...) {
    Release();
    throw;
  }
}

PdfDocument::~PdfDocument() { Release(); }

void PdfDocument::Release() {
  cairo_destroy(cairo_);
  cairo_surface_destroy(surface_);
  for (cairo_font_face_t* face : faces_) cairo_font_face_destroy(face);
  ReleasePageImages();
}

void PdfDocument::Select(const TextStyle& style) {
  cairo_set_font_face(cairo_, faces_[static_cast<int>(style.face)]);
  cairo_set_font_size(cairo_, style.points);
  SetColour(cairo_, style.colour);
}

double PdfDocument::Width(std::string_view text, const TextStyle& style) {
  if (direction_ == TextDirection::RightToLeft) {
    double width = 0;
    for (const FaceRun& run : ShapeLine(shaping_fonts_, text, style)) width += run.shaped.advance;
    return width;
  }
  Select(style);
  const std::string zero_terminated(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo_, zero_terminated.c_str(), &extents);
  Check(cairo_status(cairo_));
  return extents.x_advance;
}

std::optional<std::string> PdfDocument::MissingCharacter(std::string_view text, Face face) {
  if (direction_ == TextDirection::RightToLeft) {
    // Run by run in the text's order, each in the face it is set in.
    std::vector<BidiRun> runs = VisualRuns(text, TextDirection::RightToLeft);
    std::sort(runs.begin(), runs.end(),
              [](const BidiRun& a, const BidiRun& b) { return a.begin < b.begin; });
    for (const BidiRun& run : runs) {
      const std::string_view characters = text.substr(run.begin, run.end - run.begin);
      if (std::optional<std::string> missing = FirstMissing(
              *shaping_fonts_[int(RunFace(shaping_fonts_, characters, face))], characters)) {
        return missing;
      }
    }
    return std::nullopt;
  }
  Select({face, 12});
  cairo_scaled_font_t* font = cairo_get_scaled_font(cairo_);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = ReadUtf8(text, at).length;
    const std::string character(text.substr(at, length));
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    Check(cairo_scaled_font_text_to_glyphs(font, 0, 0, character.data(), int(character.size()),
                                           &glyphs, &count, nullptr, nullptr, nullptr));
    // Glyph 0 is the font's box for a character it does not have.
    const bool missing = count < 1 || glyphs[0].index == 0;
    cairo_glyph_free(glyphs);
    if (missing) return character;
    at += length;
  }
  return std::nullopt;
}

void PdfDocument::Text(double x, double baseline, std::string_view text, const TextStyle& style) {
  if (direction_ == TextDirection::RightToLeft) {
    ShapedText(x, baseline, text, style);
    return;
  }
  Select(style);
  const std::string zero_terminated(text);
  cairo_move_to(cairo_, x, baseline);
  cairo_show_text(cairo_, zero_terminated.c_str());
  Check(cairo_status(cairo_));
}

// Run after run from the left, each glyph with the characters it shows, so that a viewer copies
// the text in its logical order.
void PdfDocument::ShapedText(double x, double baseline, std::string_view text,
                             const TextStyle& style) {
  for (const FaceRun& run : ShapeLine(shaping_fonts_, text, style)) {
    Select({run.face, style.points, style.colour, style.always_left_to_right});
    std::vector<cairo_glyph_t> glyphs;
    for (const ShapedGlyph& glyph : run.shaped.glyphs) {
      glyphs.push_back({glyph.index, x + glyph.x, baseline + glyph.y});
    }
    std::vector<cairo_text_cluster_t> clusters;
    for (const GlyphCluster& cluster : run.shaped.clusters) {
      clusters.push_back({cluster.bytes, cluster.glyphs});
    }
    const std::string_view characters =
        text.substr(run.shaped.run.begin, run.shaped.run.end - run.shaped.run.begin);
    cairo_show_text_glyphs(cairo_, characters.data(), int(characters.size()), glyphs.data(),
                           int(glyphs.size()), clusters.data(), int(clusters.size()),
                           run.shaped.run.right_to_left ? CAIRO_TEXT_CLUSTER_FLAG_BACKWARD
                                                        : cairo_text_cluster_flags_t(0));
    Check(cairo_status(cairo_));
    x += run.shaped.advance;
  }
}

std::vector<std::string> PdfDocument::Wrap(std::string_view text, const TextStyle& style,
                                           double width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t blank = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, blank - start);
    const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && Width(longer, style) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    start = blank + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void PdfDocument::Rule(double x0, double x1, double y, double thickness, Colour colour) {
  SetColour(cairo_, colour);
  cairo_set_line_width(cairo_, thickness);
  cairo_move_to(cairo_, x0, y);
  cairo_line_to(cairo_, x1, y);
  cairo_stroke(cairo_);
  Check(cairo_status(cairo_));
}

void PdfDocument::Picture(const ScaledPicture& picture, double x, double y, double width) {
  RequireHeadroom();
  page_images_.reserve(page_images_.size() + 1);
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.Width(), picture.Height());
  // Kept until the page is written: an image destroyed before would be copied by cairo first.
  page_images_.push_back(image);
  Check(cairo_surface_status(image));
  FillImage(image, picture);
  const double scale = width / picture.Width();
  cairo_save(cairo_);
  cairo_translate(cairo_, x, y);
  cairo_scale(cairo_, scale, scale);
  cairo_set_source_surface(cairo_, image, 0, 0);
  // Nearest neighbour: a viewer or a printer must not smooth the pixels either.
  cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_NEAREST);
  cairo_paint(cairo_);
  cairo_restore(cairo_);
  Check(cairo_status(cairo_));
}

// A page that failed keeps its images until the document is gone: cairo cannot destroy the
// images of a failed page while the document still holds them.
void PdfDocument::EndPage() {
  RequireHeadroom();
  cairo_show_page(cairo_);
  Check(cairo_status(cairo_));
  Check(cairo_surface_status(surface_));
  ReleasePageImages();
}

void PdfDocument::ReleasePageImages() {
  for (cairo_surface_t* image : page_images_) cairo_surface_destroy(image);
  page_images_.clear();
}

std::vector<std::uint8_t> PdfDocument::Finish() {
  RequireHeadroom();
  cairo_surface_finish(surface_);
  Check(cairo_surface_status(surface_));
  return std::move(bytes_);
}

}  // namespace morvane
