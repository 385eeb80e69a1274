// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

#include "render/colours.h"

namespace morvane {

// A colour as CSS writes it: "#ff0000".
inline std::string ColourText(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", (colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu,
                colour & 0xFFu);
  return text;
}

}  // namespace morvane
