// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// Unicode's canonical compositions of a Latin letter with one combining mark (U+0300..U+036F),
// sorted by letter then mark; written by tools/make_latin_composition.py.

namespace morvane {

struct Composition {
  char32_t base;
  char32_t mark;
  char32_t composed;
};

extern const std::array<Composition, 497> kLatinCompositions;

}  // namespace morvane
