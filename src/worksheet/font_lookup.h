// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheet/pdf_document.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace morvane {

// The DejaVu face the pages set `face` in, from Debian's fonts-dejavu-core: the program finds
// it through fontconfig; the teacher's module, which has no fontconfig, holds the same files.
// The caller destroys the face. Throws DocumentError.
cairo_font_face_t* FindFace(Face face);

}  // namespace morvane
