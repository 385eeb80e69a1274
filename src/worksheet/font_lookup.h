// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "worksheet/pdf_document.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace morvane {

// Where the face's font data is, for HarfBuzz to read it as cairo does: a file natively, the
// module's own copy of it in the teacher's module.
struct FontData {
  std::string file;                      // empty when the data is `bytes`
  std::span<const unsigned char> bytes;  // outlives every font read from it
  int index = 0;
};

struct FoundFace {
  cairo_font_face_t* face;  // the caller destroys it
  FontData data;
};

// The DejaVu face the pages set `face` in, from Debian's fonts-dejavu-core: the program finds
// it through fontconfig; the teacher's module, which has no fontconfig, holds the same files.
// Throws DocumentError.
FoundFace FindFace(Face face);

}  // namespace morvane
