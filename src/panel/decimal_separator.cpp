// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/decimal_separator.h"

namespace morvane {

// A multi-byte, empty or non-ASCII point can't be held in one char.
char DecimalSeparatorFor(std::string_view point) {
  if (point.size() != 1 || static_cast<unsigned char>(point.front()) > 0x7F) return '.';
  return point.front();
}

}  // namespace morvane
