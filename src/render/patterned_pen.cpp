// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/patterned_pen.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

constexpr double kJitterRows = 3;

}  // namespace

PatternedPen::PatternedPen(Canvas& canvas, std::span<const int> pattern)
    : canvas_(canvas), pattern_(pattern), left_(pattern.empty() ? 0 : pattern[0]) {}

void PatternedPen::LineTo(Point end) { Walk(end, true); }

void PatternedPen::Advance(Point point) { Walk(point, false); }

// Goes from the pen's position to `end` in pieces that each lie within one element of the
// pattern; with `draw`, the pieces of the drawn elements are drawn.
void PatternedPen::Walk(Point end, bool draw) {
  const Point from = position_;
  position_ = end;
  if (!started_) {
    started_ = true;  // the trace's first point, where the pen was moved from afar
    return;
  }
  const double dx = end.x - from.x;
  const double dy = end.y - from.y;
  const double length = std::hypot(dx, dy);
  // Along the screen, the noise's jitter between the eight samples of a column would eat the
  // pattern: steps of a few rows count by their columns, steep ones by their length.
  const double advance = std::abs(dy) > kJitterRows ? length : std::abs(dx);
  if (pattern_.empty() || length == 0) {
    if (draw && drawing_) {
      canvas_.MoveTo(from.x, from.y);
      canvas_.LineTo(end.x, end.y);
    }
    return;
  }
  if (advance == 0) {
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

}  // namespace morvane
