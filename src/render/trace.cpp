// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trace.h"

#include <exception>
#include <vector>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/picture_geometry.h"
#include "render/row_mapping.h"
#include "render/synthesis.h"
#include "render/trace_patterns.h"

namespace morvane {

namespace {

// Sample i lies at X = i / 8, and a dot offset dx is a multiple of 1/2, so trunc(X + dx) is
// the integer quotient (i + 8 dx) / 8, truncated toward zero as trunc is: exact, and it
// spares the x87 conversions. The rows are truncated once per distinct offset dy.

int SampleColumn(int i, int eighths) { return (i + eighths) / kSamplesPerColumn; }

// The pixels of one dot at row value y, in the order they are set; the offsets are added to
// the exact point before truncation, so the first columns collapse where trunc(-0.5) is 0.
void DrawDotSize1(Canvas& canvas, int i, double y, Colour colour) {
  canvas.SetPixel(SampleColumn(i, 0), PixelRow(y, 0), colour);
}

// (+0.5, +0.5), (+0.5, -0.5), (-0.5, +0.5), (-0.5, -0.5). The half-row offsets make the
// exact sum an integer near y = 0, where the extended route's own roundings decide, so these
// rows keep that route.
void DrawDotSize2(Canvas& canvas, int i, double y, Colour colour) {
  const int right = SampleColumn(i, 4);
  const int left = SampleColumn(i, -4);
  const int below = PixelCoordinate(PictureRow(y) + 0.5);
  const int above = PixelCoordinate(PictureRow(y) - 0.5);
  canvas.SetPixel(right, below, colour);
  canvas.SetPixel(right, above, colour);
  canvas.SetPixel(left, below, colour);
  canvas.SetPixel(left, above, colour);
}

// (0, 0), (+1, 0), (+1, +1), (+1, -1), (0, +1), (0, -1), (-1, +1), (-1, 0), (-1, -1)
void DrawDotSize3(Canvas& canvas, int i, double y, Colour colour) {
  const int centre_column = SampleColumn(i, 0);
  const int right = SampleColumn(i, 8);
  const int left = SampleColumn(i, -8);
  const auto [above, centre_row, below] = PixelRowsAround(y);
  // Past the first columns and where the rows are the centre's neighbours, as nearly
  // everywhere: one square, whatever the order of its pixels.
  if (left == centre_column - 1 && right == centre_column + 1 && above == centre_row - 1 &&
      below == centre_row + 1) {
    canvas.SetPixelsAround(centre_column, centre_row, colour);
    return;
  }
  canvas.SetPixel(centre_column, centre_row, colour);
  canvas.SetPixel(right, centre_row, colour);
  canvas.SetPixel(right, below, colour);
  canvas.SetPixel(right, above, colour);
  canvas.SetPixel(centre_column, below, colour);
  canvas.SetPixel(centre_column, above, colour);
  canvas.SetPixel(left, below, colour);
  canvas.SetPixel(left, centre_row, colour);
  canvas.SetPixel(left, above, colour);
}

void DrawDot(Canvas& canvas, int i, double y, Colour colour) {
  switch (EpaisseurVecteur) {
    case 2:
      DrawDotSize2(canvas, i, y, colour);
      break;
    case 3:
      DrawDotSize3(canvas, i, y, colour);
      break;
    default:
      DrawDotSize1(canvas, i, y, colour);
      break;
  }
}

bool IsDrawnWaveform(int code) { return code >= FormeContinu && code <= FormeTriangle; }

// The sweep in three passes: every value in turn, then every row value, then the drawing.
// Each pass's steps do not wait on one another, so the processor overlaps the long chains of
// arithmetic, which drawing in turn would leave waiting behind each line. In WebAssembly the
// passes also stay out of the handlers' reach, where every call goes out through JavaScript
// (emscripten's exceptions).

// The sweep's values in turn, into values; count follows them, so that a fault leaves it at
// the sample that faulted.
[[gnu::noinline]] void SynthesiseValues(const ChannelSynthesis& synthesis,
                                        std::vector<double>& values, int& count) {
  for (count = 0; count < kSamplesPerSweep; ++count) {
    values[static_cast<std::size_t>(count)] = synthesis.SampleValue(count);
  }
}

// The first count values' row values in their place, in turn; rows follows them, so that a
// fault leaves it at the sample that faulted.
[[gnu::noinline]] void TakeRowValues(const RowScale& scale, std::vector<double>& values, int count,
                                     int& rows) {
  for (rows = 0; rows < count; ++rows) {
    double& value = values[static_cast<std::size_t>(rows)];
    value = scale.RowValue(value);
  }
}

// A sample's point on the polyline.
Point TracePoint(int i, double y) { return {SampleColumn(i, 0), PixelRow(y, 0)}; }

// Draws the first count samples in turn; `locate` takes a sample and its row value to what
// `draw` takes.
template <typename Locate, typename Draw>
[[gnu::noinline]] void DrawRows(const std::vector<double>& rows, int count, Locate locate,
                                Draw draw) {
  for (int i = 0; i < count; ++i) draw(locate(i, rows[static_cast<std::size_t>(i)]));
}

// The first count samples' points, in turn; a row too far for a pixel ends them before it.
[[gnu::noinline]] void TakePoints(const std::vector<double>& rows, int count,
                                  std::vector<Point>& points) {
  for (int i = 0; i < count; ++i)
    points.push_back(TracePoint(i, rows[static_cast<std::size_t>(i)]));
}

// The first count samples as one polyline, as far as their points go.
void DrawPolyline(Canvas& canvas, const std::vector<double>& rows, int count) {
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(count));
  std::exception_ptr fault;
  try {
    TakePoints(rows, count, points);
  } catch (const ArithmeticFault&) {
    fault = std::current_exception();
  }
  canvas.PolylineTo(points);
  if (fault) std::rethrow_exception(fault);
}

// A fault in a value or a row value ends the sweep after the sample before it, as drawing
// strictly in turn would: the rows stop at the first value that faulted, and a row that faults
// comes before it. `fill` takes the values and their count, `draw_first` draws the first so
// many of the row values.
template <typename DrawFirst>
void DrawSweep(const FillValues& fill, const RowScale& scale, DrawFirst draw_first) {
  std::vector<double> values(kSamplesPerSweep);
  int count = 0;
  std::exception_ptr fault;
  try {
    fill(values, count);
  } catch (const ArithmeticFault&) {
    fault = std::current_exception();
  }
  int rows = 0;
  try {
    TakeRowValues(scale, values, count, rows);
  } catch (const ArithmeticFault&) {
    fault = std::current_exception();
  }
  draw_first(values, rows);
  if (fault) std::rethrow_exception(fault);
}

// The sweep as a polyline through `draw_lines`, which takes the row values and how many of
// them to draw, or as dots where `keeps_dot(i, y)` says.
template <typename DrawLines, typename KeepsDot>
void DrawTrace(Canvas& canvas, Colour colour, const FillValues& fill, const RowScale& scale,
               DrawLines draw_lines, KeepsDot keeps_dot) {
  if (Vecteur) {
    DrawSweep(fill, scale, draw_lines);
    return;
  }
  struct Dot {
    int i;
    double y;
  };
  DrawSweep(fill, scale, [&canvas, colour, &keeps_dot](const std::vector<double>& rows, int count) {
    DrawRows(
        rows, count,
        [](int i, double y) {
          return Dot{i, y};
        },
        [&canvas, colour, &keeps_dot](const Dot& dot) {
          if (keeps_dot(dot.i, dot.y)) DrawDot(canvas, dot.i, dot.y, colour);
        });
  });
}

}  // namespace

void PlotTraceValues(Canvas& canvas, Colour colour, std::span<const int> pattern,
                     const RowScale& scale, const FillValues& fill) {
  if (TracePatternsInUse() && !pattern.empty()) {
    // The same samples at the same points, drawn where the trace's pattern draws: the
    // lines' pieces, or the dots that fall on them.
    PatternedPen pen(canvas, pattern);
    DrawTrace(
        canvas, colour, fill, scale,
        [&pen](const std::vector<double>& rows, int count) {
          DrawRows(rows, count, TracePoint, [&pen](Point end) { pen.LineTo(end); });
        },
        [&pen](int i, double y) {
          pen.Advance(TracePoint(i, y));
          return pen.Drawing();
        });
    return;
  }
  DrawTrace(
      canvas, colour, fill, scale,
      [&canvas](const std::vector<double>& rows, int count) { DrawPolyline(canvas, rows, count); },
      [](int, double) { return true; });
}

void PlotChannelTrace(Canvas& canvas, int ch, double start, std::vector<double>* kept) {
  const Colour colour = ChannelColour(ch);
  canvas.SetPenColour(colour);
  canvas.MoveTo(kTraceStartColumn, kCentreRow);
  if (!IsDrawnWaveform(Forme[ch])) return;

  const ChannelSynthesis synthesis(ch, start);
  PlotTraceValues(canvas, colour, TracePattern(ch), RowScale(ch),
                  [&synthesis, kept](std::vector<double>& values, int& count) {
                    SynthesiseValues(synthesis, values, count);
                    if (kept) kept->assign(values.begin(), values.end());
                  });
}

}  // namespace morvane
