// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/canvas.h"

// The three graticule styles. Each sets the pen to black, width 1, solid, and leaves it so.

namespace morvane {

void DrawGrid1(Canvas& canvas);    // frame, dotted division lines, graduated centre axes
void DrawGrid2(Canvas& canvas);    // frame and solid division lines
void DrawGridOff(Canvas& canvas);  // frame only

}  // namespace morvane
