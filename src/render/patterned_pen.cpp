// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/patterned_pen.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

// Along the screen, the noise's jitter between the eight samples of a column would eat the
// pattern: steps of a few rows count by their columns, steep ones by their length.
constexpr double kJitterRows = 3;

// How far from the picture a segment can pass and still have its pieces put pixels on it:
// a piece's ends are rounded half a pixel off the segment, its line strays half a pixel from
// theirs and the widest pen's square reaches a pixel beyond that, two in all. Twice that
// leaves the clip's own rounding, millionths of a pixel, far behind; with one, the pieces
// along the edges go missing (tests/render/patterned_pen_test.cpp).
constexpr double kReach = 4;

// A part of a segment in the walk's measure: 0 at its start, `advance` at its end.
struct Stretch {
  double first;
  double last;
};

// The part of the segment from `from` by (dx, dy) that comes within kReach of the picture:
// its parameter clipped against each of the picture's four edges, moved out by kReach, in
// turn. Empty (first > last) where there is none.
Stretch NearThePicture(Point from, double dx, double dy, double advance) {
  double first = 0;
  double last = 1;
  // Keeps the parameters t with toward * t <= room.
  const auto keep = [&first, &last](double toward, double room) {
    if (toward == 0) {
      if (room < 0) last = -1;  // beside an edge and outside it all along
      return;
    }
    const double t = room / toward;
    if (toward < 0) {
      first = std::max(first, t);
    } else {
      last = std::min(last, t);
    }
  };
  keep(-dx, from.x + kReach);
  keep(dx, Canvas::kWidth - 1 + kReach - from.x);
  keep(-dy, from.y + kReach);
  keep(dy, Canvas::kHeight - 1 + kReach - from.y);
  return {first * advance, last * advance};
}

}  // namespace

PatternedPen::PatternedPen(Canvas& canvas, std::span<const int> pattern)
    : canvas_(canvas), pattern_(pattern), phase_(pattern) {}

void PatternedPen::LineTo(Point end) { Walk(end, true); }

void PatternedPen::Advance(Point point) { Walk(point, false); }

// Goes from the pen's position to `end` in pieces that each lie within one element of the
// pattern; with `draw`, the pieces of the drawn elements are drawn. Before and after the part
// of the segment near the picture, whose pieces would draw nothing, the elements are passed
// over whole to where the steps would have come (PatternPhase::PassWholeElements), up to two
// short of the end: with `limit` so far from it, each of them is indeed a whole element to the
// steps, as done + Left() rounds to at most limit from less than a unit above it. The last
// steps, which end at the segment's end, are always taken.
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
  const double advance = std::abs(dy) > kJitterRows ? length : std::abs(dx);
  if (pattern_.empty() || length == 0) {
    if (draw && phase_.Drawing()) {
      canvas_.MoveTo(from.x, from.y);
      canvas_.LineTo(end.x, end.y);
    }
    return;
  }
  if (advance == 0) {
    if (draw && phase_.Drawing()) {
      canvas_.MoveTo(from.x, from.y);
      canvas_.LineTo(end.x, end.y);
    }
    return;
  }
  const auto point_at = [from, dx, dy, advance](double done) {
    return Point{from.x + static_cast<int>(std::lround(dx * done / advance)),
                 from.y + static_cast<int>(std::lround(dy * done / advance))};
  };
  const Stretch near = draw ? NearThePicture(from, dx, dy, advance) : Stretch{advance, advance};
  const double last_whole = advance - 2;
  double done = 0;
  Point piece_start = from;
  while (done < advance) {
    const double pass_to = done < near.first  ? std::min(near.first, last_whole)
                           : done > near.last ? last_whole
                                              : done;
    if (pass_to > done) {
      const double passed = phase_.PassWholeElements(done, pass_to);
      if (passed > done) {
        done = passed;
        piece_start = point_at(done);
      }
    }
    const double step = std::min(advance - done, phase_.Left());
    done += step;
    const Point piece_end = point_at(done);
    if (draw && phase_.Drawing()) {
      canvas_.MoveTo(piece_start.x, piece_start.y);
      canvas_.LineTo(piece_end.x, piece_end.y);
    }
    piece_start = piece_end;
    phase_.Take(step);
  }
}

}  // namespace morvane
