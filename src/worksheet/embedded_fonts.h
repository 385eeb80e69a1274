// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The DejaVu files built into the teacher's module, which has no font folder to read
// (cmake/EmbedFonts.cmake writes them out).

namespace morvane {

using EmbeddedFont = std::span<const unsigned char>;

// The copy of fonts-dejavu-core's `file`; empty when the module holds no such file.
EmbeddedFont EmbeddedFontFile(std::string_view file);

}  // namespace morvane
