// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/font_lookup.h"

#include <cairo-ft.h>
#include <cairo.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

#ifdef MORVANE_EMBEDDED_FONTS
#include <ft2build.h>
#include FT_FREETYPE_H

#include "worksheet/embedded_fonts.h"
#else
#include <fontconfig/fontconfig.h>
#endif

namespace morvane {

namespace {

// DejaVu's faces hold every letter the texts need, the micro sign and the Greek symbols
// included. In Face's order.
struct FontRequest {
  // The fontconfig LoadFace asks by `family` and `bold`, and the embedded one reads `file` alone,
  // so a row must be right in all three for both builds to give the same face.
  const char* family;
  bool bold;
  const char* file;  // in /usr/share/fonts/truetype/dejavu
};

// FindFace indexes this array by the Face's number, so a new Face needs its row at the same
// position.
constexpr FontRequest kFontRequests[] = {
    {"DejaVu Sans", false, "DejaVuSans.ttf"},
    {"DejaVu Sans", true, "DejaVuSans-Bold.ttf"},
    {"DejaVu Sans Mono", false, "DejaVuSansMono.ttf"},
};

// Takes over the face: a good one is passed through, a bad one is destroyed before the throw.
// Cairo reports a failed creation through the face's status and not by a null pointer, so the
// status has to be asked.
cairo_font_face_t* Checked(cairo_font_face_t* face) {
  const cairo_status_t status = cairo_font_face_status(face);
  if (status == CAIRO_STATUS_SUCCESS) return face;
  cairo_font_face_destroy(face);
  if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
  throw DocumentError(std::string("cannot draw the PDF: ") + cairo_status_to_string(status));
}

#ifdef MORVANE_EMBEDDED_FONTS

// One library serves every face and is never closed here, since the faces depend on it. If the
// start fails, the throw leaves the static unset and the next call tries again.
FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw DocumentError("cannot start FreeType");
    return made;
  }();
  return library;
}

// Cairo tells user data apart by the address of the key, not its content, so this must be a single
// object that lasts as long as the program.
const cairo_user_data_key_t kFreeTypeFace{};

// The face read from the module's copy of the file, released with cairo's face.
FoundFace LoadFace(const FontRequest& request) {
  const EmbeddedFont font = EmbeddedFontFile(request.file);
  FT_Face ft_face = nullptr;
  // FreeType reads the bytes in place and does not copy them, so they must outlive the face. An
  // empty span, for a file the module does not hold, ends in the error below.
  if (FT_New_Memory_Face(FreeType(), font.data(), static_cast<FT_Long>(font.size()), 0, &ft_face) !=
      0) {
    throw DocumentError(std::string("the font ") + request.file + " cannot be read");
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft_face, 0);
  // Cairo may keep its face after the caller's reference is gone, so the FT_Face is tied to it and
  // released by the callback when cairo frees it.
  const cairo_status_t status = cairo_font_face_set_user_data(
      face, &kFreeTypeFace, ft_face, [](void* done) { FT_Done_Face(static_cast<FT_Face>(done)); });
  if (status != CAIRO_STATUS_SUCCESS) FT_Done_Face(ft_face);
  return {Checked(face), {.file = "", .bytes = font, .index = 0}};
}

#else

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The face fontconfig gives for the request, refused when it is another family: a substitute
// would change the pages from one machine to another.
FoundFace LoadFace(const FontRequest& request) {
  const Pattern pattern(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // FcFontMatch expects a pattern completed by both calls: first the configuration's rules, then
  // defaults for what is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
  // The string belongs to `match` and is not freed here. The comparison is exact and looks at the
  // first family name only.
  FcChar8* family = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
      std::strcmp(reinterpret_cast<const char*>(family), request.family) != 0) {
    throw DocumentError(std::string("the font ") + request.family +
                        " is missing (Debian's fonts-dejavu-core holds it)");
  }
  // `file` also points into `match`, so it is copied into a std::string before `match` goes at the
  // return. If either value is absent, the initial null or 0 stands.
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(match.get(), FC_FILE, 0, &file);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return {Checked(cairo_ft_font_face_create_for_pattern(match.get())),
          {.file = file == nullptr ? "" : reinterpret_cast<const char*>(file),
           .bytes = {},
           .index = index}};
}

#endif

}  // namespace

FoundFace FindFace(Face face) { return LoadFace(kFontRequests[static_cast<int>(face)]); }

}  // namespace morvane
