// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "render/canvas.h"

// PatternedPen as it was before it clipped: every segment stepped through to its end, one
// element of the pattern at a time, each piece drawn, on the picture or not. What it draws and
// where it leaves the pattern are what PatternedPen must give, however far the segments go;
// its time grows with their length, so keep them to a few million pixels.

namespace morvane {

class SteppedPatternPen {
public:
  SteppedPatternPen(Canvas& canvas, std::span<const int> pattern)
      : canvas_(canvas), pattern_(pattern), left_(pattern.empty() ? 0 : pattern[0]) {}
  void MoveTo(Point point) { position_ = point; }
  void LineTo(Point end) { Walk(end, true); }
  bool Drawing() const { return drawing_; }
  void Advance(Point point) { Walk(point, false); }

private:
  void Walk(Point end, bool draw) {
    const Point from = position_;
    position_ = end;
    if (!started_) {
      started_ = true;
      return;
    }
    const double dx = end.x - from.x;
    const double dy = end.y - from.y;
    const double length = std::hypot(dx, dy);
    const double advance = std::abs(dy) > 3 ? length : std::abs(dx);
    if (pattern_.empty() || length == 0 || advance == 0) {
      if (draw && drawing_) {
        canvas_.MoveTo(from.x, from.y);
        canvas_.LineTo(end.x, end.y);
      }
      return;
    }
    double done = 0;
    Point piece_start = from;
    while (done < advance) {
      const double step = std::min(advance - done, left_);
      done += step;
      left_ -= step;
      const Point piece_end{from.x + static_cast<int>(std::lround(dx * done / advance)),
                            from.y + static_cast<int>(std::lround(dy * done / advance))};
      if (draw && drawing_) {
        canvas_.MoveTo(piece_start.x, piece_start.y);
        canvas_.LineTo(piece_end.x, piece_end.y);
      }
      piece_start = piece_end;
      if (left_ <= 0) {
        element_ = (element_ + 1) % pattern_.size();
        left_ = pattern_[element_];
        drawing_ = element_ % 2 == 0;
      }
    }
  }

  Canvas& canvas_;
  std::span<const int> pattern_;
  Point position_{0, 0};
  bool started_ = false;
  std::size_t element_ = 0;
  double left_ = 0;
  bool drawing_ = true;
};

}  // namespace morvane
