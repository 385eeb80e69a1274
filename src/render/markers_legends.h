// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/canvas.h"

namespace morvane {

// The ground-level marker and digit of every active channel, right of the screen.
void DrawChannelMarkers(Canvas& canvas);

// The sensitivity legend of every active channel and the time-base legend, above the screen.
void DrawLegends(Canvas& canvas);

}  // namespace morvane
