// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "render/canvas.h"
#include "render/colours.h"
#include "support/rect.h"

// Properties of a picture that tests assert instead of whole images.

namespace morvane {

// "clRed" for the named colours, "#RRGGBB" for any other.
std::string ColourName(Colour colour);

// The pixels of `colour` within `region` (clipped to the picture).
int CountColour(const Canvas& canvas, Colour colour, Rect region = kWholePicture);

// The smallest region holding every pixel that is not `background`; none on a blank picture.
std::optional<Rect> PaintedBounds(const Canvas& canvas, Colour background = clWhite);

// The smallest region holding every pixel of `colour`; none if it does not occur.
std::optional<Rect> PaintedBoundsOf(const Canvas& canvas, Colour colour);

}  // namespace morvane
