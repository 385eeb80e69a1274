// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/shaped_run.h"

#include <hb.h>

#include <algorithm>
#include <memory>
#include <new>

#include "worksheet/pdf_document.h"

namespace morvane {

namespace {

using Blob = std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)>;
using HbFace = std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>;
using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

// Consecutive glyphs of one cluster make one group, which shows the bytes from its cluster's first
// to the next cluster's. The clusters go up in the text's order.
std::vector<GlyphCluster> Clusters(const std::vector<unsigned>& starts, std::size_t run_end) {
  std::vector<GlyphCluster> clusters;
  for (std::size_t i = 0; i < starts.size();) {
    std::size_t end = i + 1;
    while (end < starts.size() && starts[end] == starts[i]) ++end;
    const std::size_t next = end < starts.size() ? starts[end] : run_end;
    clusters.push_back({static_cast<int>(next - starts[i]), static_cast<int>(end - i)});
    i = end;
  }
  return clusters;
}

// The file natively; in the teacher's module, its copy, which lives as long as the module.
Blob FontBlob(const FontData& data) {
  if (!data.file.empty()) return Blob(hb_blob_create_from_file(data.file.c_str()), hb_blob_destroy);
  return Blob(hb_blob_create(reinterpret_cast<const char*>(data.bytes.data()),
                             static_cast<unsigned>(data.bytes.size()), HB_MEMORY_MODE_READONLY,
                             nullptr, nullptr),
              hb_blob_destroy);
}

}  // namespace

ShapingFont::ShapingFont(const FontData& data) {
  const Blob blob = FontBlob(data);
  const HbFace face(hb_face_create(blob.get(), static_cast<unsigned>(data.index)), hb_face_destroy);
  if (hb_face_get_glyph_count(face.get()) == 0) {
    throw DocumentError(data.file.empty() ? std::string("the font data cannot be read")
                                          : "the font file " + data.file + " cannot be read");
  }
  font_ = hb_font_create(face.get());
  // Positions in the face's own units, scaled to points as the glyphs are placed: no rounding.
  units_per_em_ = hb_face_get_upem(face.get());
  hb_font_set_scale(font_, static_cast<int>(units_per_em_), static_cast<int>(units_per_em_));
}

ShapingFont::~ShapingFont() { hb_font_destroy(font_); }

bool ShapingFont::Has(char32_t code) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(font_, code, &glyph) != 0;
}

ShapedRun::ShapedRun(const ShapingFont& font, std::string_view line, const BidiRun& bidi_run,
                     double points)
    : run(bidi_run) {
  const Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  // The whole line as context, so that a letter joins as it does in the line; the clusters are
  // the line's byte offsets.
  hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()),
                     static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
  hb_buffer_set_direction(buffer.get(), run.right_to_left ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // The language set, not taken from the environment's locale: the same text, the same glyphs.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.Font(), buffer.get(), nullptr, 0);
  if (!hb_buffer_allocation_successful(buffer.get())) throw std::bad_alloc();

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  const double scale = points / font.UnitsPerEm();
  double pen = 0;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, (pen + positions[i].x_offset) * scale,
                      -positions[i].y_offset * scale});
    pen += positions[i].x_advance;
  }
  advance = pen * scale;
  std::vector<unsigned> starts;
  for (unsigned i = 0; i < count; ++i) starts.push_back(infos[i].cluster);
  // The glyphs of a right-to-left run go from its last character.
  if (run.right_to_left) std::reverse(starts.begin(), starts.end());
  clusters = Clusters(starts, run.end);
}

}  // namespace morvane
