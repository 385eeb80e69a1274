// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "render/canvas.h"

// A far end point must cost no more than the part of the line that shows.

namespace morvane {
namespace {

constexpr int kFar = 1 << 30;

void Line(benchmark::State& state, Point from, Point to, int pen_width) {
  Canvas canvas;
  canvas.SetPenWidth(pen_width);
  for (auto _ : state) {
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    benchmark::DoNotOptimize(canvas.Pixels());
  }
}

BENCHMARK_CAPTURE(Line, across_the_screen, Point{0, 147}, Point{500, 100}, 1);
BENCHMARK_CAPTURE(Line, from_far_left, Point{-10000, 147}, Point{5, 30}, 1);
BENCHMARK_CAPTURE(Line, far_ends, Point{-kFar, 147}, Point{kFar, 150}, 1);
BENCHMARK_CAPTURE(Line, far_ends_steep, Point{270, -kFar}, Point{271, kFar}, 1);
BENCHMARK_CAPTURE(Line, far_ends_off_the_picture, Point{-kFar, -500}, Point{kFar, -400}, 1);
BENCHMARK_CAPTURE(Line, across_the_screen_width_3, Point{0, 147}, Point{500, 100}, 3);
BENCHMARK_CAPTURE(Line, far_ends_width_3, Point{-kFar, 147}, Point{kFar, 150}, 3);
// What a noisy trace draws most: one short segment within a column.
BENCHMARK_CAPTURE(Line, trace_segment_width_3, Point{200, 140}, Point{200, 150}, 3);

void SetPixel(benchmark::State& state) {
  Canvas canvas;
  int x = 0;
  for (auto _ : state) {
    canvas.SetPixel(x % Canvas::kWidth, x % Canvas::kHeight, clRed);
    ++x;
  }
  benchmark::DoNotOptimize(canvas.Pixels());
}
BENCHMARK(SetPixel);

void TextOut(benchmark::State& state) {
  Canvas canvas;
  canvas.SetFontSize(12);
  for (auto _ : state) {
    canvas.TextOut(126, 0, "500 mV/div");
    benchmark::DoNotOptimize(canvas.Pixels());
  }
}
BENCHMARK(TextOut);

}  // namespace
}  // namespace morvane

BENCHMARK_MAIN();
