// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/canvas.h"

// The trigger: where on its source channel's signal the sweep starts.

namespace morvane {

struct SweepStart {
  bool waiting = false;  // normal mode and no edge within the screen: no sweep to draw
  double start = 0;      // seconds after the origin: 0 for the free-running sweep
};

// The first edge at or after the origin of channel VoieDeclenchement's signal through level
// NiveauDeclenchement on its slope, searched over the free-running screen: the first pair
// of samples that passes from short of the level to at or past it. On the signal without its
// noise (no noise, or RejetHF) the edge is then found between the two samples to the last
// bit of the instant, on the waveform's own values; on a noisy signal it is the sample that
// reached the level, so that it moves with the noise from one redraw to the next. Triggering
// on noise takes the source channel's draws first, as its acquisition. Without an edge the
// sweep runs free, or waits in the normal mode. Throws ArithmeticFault with the source's
// values.
SweepStart FindSweepStart();

// The trigger level's marker on the marker column, in the source channel's colour: an
// arrowhead like the ground marker's, then a T. Drawn only while its row lies on the screen,
// as the ground markers.
void DrawTriggerMarker(Canvas& canvas);

// The note of a sweep that waits for its edge, at the screen's top right.
void DrawWaitingNote(Canvas& canvas);

}  // namespace morvane
