// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "render/canvas.h"
#include "render/pattern_phase.h"

namespace morvane {

// Draws a polyline with a channel's pattern (TracePattern): each segment is cut where the
// pattern turns, the kept pieces drawn with the canvas's pen. The pattern runs along the
// whole segment, on the picture or off it, and the pieces are exactly those of stepping
// through it element by element; but only the pieces that can reach the picture are drawn,
// and the elements beyond it are passed over in strides, so that a segment takes the same
// few steps however far it runs off the picture.
class PatternedPen {
public:
  PatternedPen(Canvas& canvas, std::span<const int> pattern);
  void MoveTo(Point point) { position_ = point; }
  void LineTo(Point end);
  // Whether the point where the pattern now stands is drawn: for dots.
  bool Drawing() const { return phase_.Drawing(); }
  // Moves along the pattern by the distance to `point` without drawing: for dots.
  void Advance(Point point);

private:
  void Walk(Point end, bool draw);

  Canvas& canvas_;
  std::span<const int> pattern_;
  PatternPhase phase_;
  Point position_{0, 0};
  bool started_ = false;
};

}  // namespace morvane
