#include "render/trace.h"

#include <span>

#include "model/instrument_state.h"
#include "render/row_mapping.h"
#include "render/synthesis.h"

namespace morvane {

namespace {

struct DotOffset {
  long double dx;
  long double dy;
};

// The pixels of one dot, in the order they are set; the offsets are added to the exact
// point before truncation, so the first columns collapse where trunc(-0.5) is 0.
constexpr DotOffset kDotSize1[] = {{0, 0}};
constexpr DotOffset kDotSize2[] = {{0.5L, 0.5L}, {0.5L, -0.5L}, {-0.5L, 0.5L}, {-0.5L, -0.5L}};
constexpr DotOffset kDotSize3[] = {{0, 0},  {1, 0},  {1, 1},  {1, -1}, {0, 1},
                                   {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};

std::span<const DotOffset> DotPattern(int size) {
  switch (size) {
    case 2:
      return kDotSize2;
    case 3:
      return kDotSize3;
    default:
      return kDotSize1;
  }
}

bool IsDrawnWaveform(int code) { return code >= FormeContinu && code <= FormeTriangle; }

void DrawDot(Canvas& canvas, long double x, long double y, Colour colour) {
  for (const DotOffset& offset : DotPattern(EpaisseurVecteur)) {
    canvas.SetPixel(PixelCoordinate(x + offset.dx), PixelCoordinate(y + offset.dy), colour);
  }
}

}  // namespace

void PlotChannelTrace(Canvas& canvas, int ch) {
  const Colour colour = ChannelColour(ch);
  canvas.SetPenColour(colour);
  // The first segment runs in from far left of the picture, on the centre row.
  canvas.MoveTo(-10000, 147);
  if (!IsDrawnWaveform(Forme[ch])) return;

  const RowScale scale(ch);
  for (int i = 0; i < kSamplesPerSweep; ++i) {
    const double v = SampleValue(ch, i);
    const double y = scale.RowValue(v);
    const long double x_exact = i * 0.125L;
    const long double y_exact = PictureRow(y);
    if (Vecteur) {
      canvas.LineTo(PixelCoordinate(x_exact), PixelCoordinate(y_exact));
    } else {
      DrawDot(canvas, x_exact, y_exact, colour);
    }
  }
}

}  // namespace morvane
