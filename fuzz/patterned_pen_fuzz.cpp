// SPDX-License-Identifier: GPL-3.0-or-later
// Patterned traces of arbitrary points, anywhere a trace's rows can be held (2^29 pixels either
// way): drawn as lines or advanced as for dots, with each pattern and pen. Where stepping the
// pattern through every segment is cheap enough, the pen draws the same pixels and stands at
// the same place in the pattern at every point; everywhere, it ends within the run's time
// bound per input (make fuzz's -timeout), however far the segments go.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "render/canvas.h"
#include "render/colours.h"
#include "render/patterned_pen.h"
#include "render/stepped_pattern_pen.h"
#include "render/trace_patterns.h"

namespace {

using morvane::Canvas;
using morvane::Point;

constexpr int kHeld = 1 << 29;
// Stepping's pixels in all, beyond which the reference would take longer than the bound.
constexpr double kSteppedLength = 1 << 22;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Near the picture, where the pieces are drawn and the edges cut them, or anywhere held.
int Coordinate(FuzzedDataProvider& input, int size) {
  if (input.ConsumeBool()) return input.ConsumeIntegralInRange(-8, size + 8);
  return input.ConsumeIntegralInRange(-kHeld, kHeld);
}

std::vector<Point> Points(FuzzedDataProvider& input) {
  std::vector<Point> points;
  const int count = input.ConsumeIntegralInRange(1, 64);
  for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
    const int x = Coordinate(input, Canvas::kWidth);
    points.push_back({x, Coordinate(input, Canvas::kHeight)});
  }
  return points;
}

double PolylineLength(const std::vector<Point>& points) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  }
  return length;
}

bool SamePixels(const Canvas& a, const Canvas& b) {
  for (int n = 0; n < Canvas::kWidth * Canvas::kHeight; ++n) {
    if (a.Pixels()[n] != b.Pixels()[n]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto pattern = morvane::TracePattern(input.ConsumeIntegralInRange(2, 4));
  const int width = input.ConsumeIntegralInRange(1, 3);
  const bool lines = input.ConsumeBool();
  const std::vector<Point> points = Points(input);
  const bool compare = PolylineLength(points) <= kSteppedLength;

  Canvas clipped;
  Canvas stepped;
  for (Canvas* canvas : {&clipped, &stepped}) {
    canvas->SetPenColour(morvane::clBlue);
    canvas->SetPenWidth(width);
  }
  morvane::PatternedPen pen(clipped, pattern);
  morvane::SteppedPatternPen reference(stepped, pattern);
  for (const Point point : points) {
    if (lines) {
      pen.LineTo(point);
    } else {
      pen.Advance(point);
    }
    if (!compare) continue;
    if (lines) {
      reference.LineTo(point);
    } else {
      reference.Advance(point);
    }
    Require(pen.Drawing() == reference.Drawing(), "the pattern stands elsewhere than stepping");
  }
  if (compare) Require(SamePixels(clipped, stepped), "pixels differ from stepping's");
  return 0;
}
