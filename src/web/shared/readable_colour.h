// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/colours.h"

// The page's fields are white and their texts small: a text colour that reads at less than
// WCAG's 4.5:1 on white (the window's pure red, 4.0:1) is darkened, its hue kept, just enough
// to reach it. Every other colour stays the window's.

namespace morvane {

// WCAG 2.1's contrast ratio of two colours, 1 to 21.
double ContrastRatio(Colour a, Colour b);

Colour ReadableOnWhite(Colour colour);

}  // namespace morvane
