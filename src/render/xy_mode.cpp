// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/xy_mode.h"

#include <cstddef>
#include <vector>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/colours.h"
#include "render/picture_geometry.h"
#include "render/row_mapping.h"
#include "render/sweep_instants.h"
#include "render/synthesis.h"

namespace morvane {

namespace {

constexpr int kDivisionsAcross = 10;
constexpr int kScreenWidth = kScreenRight - kScreenLeft;

// Each active channel's samples in turn, as the traces take them; X's and Y's kept. A channel
// that is off gives 0 V.
struct XYValues {
  std::vector<double> x = std::vector<double>(kSamplesPerSweep, 0.0);
  std::vector<double> y = std::vector<double>(kSamplesPerSweep, 0.0);
};

XYValues TakeXYValues(double start) {
  XYValues values;
  for (int ch = 1; ch <= 4; ++ch) {
    if (Forme[ch] == FormeOff) continue;
    const ChannelSynthesis synthesis(ch, start);
    std::vector<double> samples(kSamplesPerSweep);
    for (int i = 0; i < kSamplesPerSweep; ++i) {
      samples[static_cast<std::size_t>(i)] = synthesis.SampleValue(i);
    }
    if (ch == VoieX) values.x = samples;
    if (ch == VoieY) values.y = samples;
  }
  return values;
}

// The pixels of one dot at column value x and row value y, as the traces' dots: the size 1
// pixel, a 2 x 2 block straddling the point, or the 3 x 3 block around the pixel.
void DrawXYDot(Canvas& canvas, double x, double y, Colour colour) {
  const Extended column = x;
  switch (EpaisseurVecteur) {
    case 2:
      for (const double dx : {0.5, -0.5}) {
        for (const double dy : {0.5, -0.5}) {
          canvas.SetPixel(PixelCoordinate(column + dx), PixelCoordinate(PictureRow(y) + dy),
                          colour);
        }
      }
      break;
    case 3:
      canvas.SetPixelsAround(PixelCoordinate(column), PixelRow(y, 0), colour);
      break;
    default:
      canvas.SetPixel(PixelCoordinate(column), PixelRow(y, 0), colour);
      break;
  }
}

}  // namespace

bool XYInUse() { return VoieX != 0 && VoieY != 0 && VoieSpectre == 0; }

ColumnScale::ColumnScale(int ch) : gain_(Gain[ch]), position_(DecalageVertical[ch]) {}

double ColumnScale::ColumnValue(double v) const {
  const Extended left_edge = -(kDivisionsAcross / 2 * Extended{gain_}) - position_;
  return Store((v - left_edge) / (kDivisionsAcross * Extended{gain_} / kScreenWidth));
}

void PlotXYFigure(Canvas& canvas, double start) {
  const Colour colour = ChannelColour(VoieY);
  canvas.SetPenColour(colour);
  const XYValues values = TakeXYValues(start);
  const ColumnScale across(VoieX);
  const RowScale up(VoieY);
  for (std::size_t i = 0; i < values.x.size(); ++i) {
    const double x = across.ColumnValue(values.x[i]);
    const double y = up.RowValue(values.y[i]);
    if (!Vecteur) {
      DrawXYDot(canvas, x, y, colour);
      continue;
    }
    // The figure's lines go back and forth across the columns: each is drawn as any line.
    const Point point{PixelCoordinate(x), PixelRow(y, 0)};
    if (i == 0) {
      canvas.MoveTo(point.x, point.y);
    } else {
      canvas.LineTo(point.x, point.y);
    }
  }
}

}  // namespace morvane
