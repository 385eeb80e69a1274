# SPDX-License-Identifier: GPL-3.0-or-later
# Run with `cmake -P` at build time: FONTS (a list of font files) and OUTPUT are given. Writes the
# C++ source of EmbeddedFontFile (src/worksheet/embedded_fonts.h), each file's bytes an array.
set(arrays "")
set(entries "")
set(index 0)
foreach(font IN LISTS FONTS)
  get_filename_component(name ${font} NAME)
  file(READ ${font} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kFont${index}[] = {\n${bytes}};\n\n")
  string(APPEND entries "    {\"${name}\", kFont${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Written by cmake/EmbedFonts.cmake from fonts-dejavu-core's files.
#include \"worksheet/embedded_fonts.h\"

namespace morvane {

namespace {

${arrays}struct Entry {
  std::string_view file;
  EmbeddedFont bytes;
};

const Entry kFonts[] = {
${entries}};

}  // namespace

EmbeddedFont EmbeddedFontFile(std::string_view file) {
  for (const Entry& entry : kFonts) {
    if (entry.file == file) return entry.bytes;
  }
  return {};
}

}  // namespace morvane
")
file(RENAME ${OUTPUT}.new ${OUTPUT})
