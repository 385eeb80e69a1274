// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/markers_legends.h"

#include <string>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "render/font.h"
#include "render/math_channel.h"
#include "render/picture_geometry.h"
#include "render/row_mapping.h"
#include "render/spectrum.h"
#include "render/xy_mode.h"

namespace morvane {

namespace {

// Draws the channel annotations around the screen: ground markers with their digits, and the
// sensitivity and time-base legends. Both drawing functions walk channels 1 to 4, skip those set
// to FormeOff and take the colour from ChannelColour. Positions follow a running count of what has
// been drawn, not the channel number, so a skipped channel leaves no gap.
struct MarkerRun {
  int dy;   // row relative to the marker row
  int dx0;  // columns relative to the tip
  int dx1;
};

// A left-pointing arrowhead with its tip on the marker column's first column (x 501), its
// shaft along the marker row to x 509, and an earth symbol hanging from the shaft's end.
constexpr MarkerRun kMarkerPattern[] = {
    {-3, 3, 3}, {-2, 2, 3}, {-1, 1, 3}, {0, 0, 8},  {1, 1, 3}, {1, 8, 8},
    {2, 2, 3},  {2, 8, 8},  {3, 3, 3},  {3, 6, 10}, {5, 7, 9}, {7, 8, 8},
};

constexpr int kMarkerDigitLeft = 506;
constexpr int kMarkerDigitPitch = 6;
constexpr int kMarkerDigitRaise = 6;
constexpr int kMarkerFontPoints = 8;

constexpr int kLegendFontPoints = 12;
constexpr int kLegendPitch = 110;
constexpr int kLegendLabelIndent = 16;
constexpr int kTimeBaseLegendLeft = 440;

// Holds for 0 to 9 only, as it builds a single character.
std::string ChannelDigit(int ch) { return std::string(1, static_cast<char>('0' + ch)); }

// A coupling other than DC is marked right after the channel's sensitivity, in the legend's
// colour: "~" for AC, as on the instruments' panels, and for GND an earth symbol like the
// marker's (a stem and bars 5, 3 and 1 pixels wide).
constexpr int kCouplingMarkGap = 2;
constexpr int kEarthStemTop = 6;
constexpr MarkerRun kEarthSymbol[] = {
    {0, 2, 2}, {1, 2, 2}, {2, 2, 2}, {3, 2, 2}, {4, 0, 4}, {6, 1, 3}, {8, 2, 2},
};

void DrawCouplingMark(Canvas& canvas, int left, int ch) {
  if (Couplage[ch] == CouplageAC) {
    canvas.TextOut(left, 0, "~");
    return;
  }
  if (Couplage[ch] != CouplageMasse) return;
  for (const MarkerRun& run : kEarthSymbol) {
    for (int x = left + run.dx0; x <= left + run.dx1; ++x) {
      canvas.SetPixel(x, kEarthStemTop + run.dy, ChannelColour(ch));
    }
  }
}

void DrawMarkerPattern(Canvas& canvas, int row, Colour colour) {
  for (const MarkerRun& run : kMarkerPattern) {
    for (int x = kMarkerColumnLeft + run.dx0; x <= kMarkerColumnLeft + run.dx1; ++x) {
      canvas.SetPixel(x, row + run.dy, colour);
    }
  }
}

// A marker at row value `ground` and its name in the next slot, when the row is on the scale.
void DrawMarker(Canvas& canvas, int& counter, double ground, Colour colour,
                const std::string& name) {
  if (ground < 0 || ground > 256) return;
  ++counter;
  const int row = PixelRow(ground, 0);
  DrawMarkerPattern(canvas, row, colour);
  canvas.SetFontSize(kMarkerFontPoints);
  canvas.SetFontColour(colour);
  canvas.TextOut(kMarkerDigitLeft + kMarkerDigitPitch * counter, row - kMarkerDigitRaise, name);
}

// With the math channel's legend beside four channels' the five share the band before the
// time base: 88 pixels apart, their sensitivities without "/div".
constexpr int kFiveLegendsPitch = 88;
constexpr int kMathLegendLabelIndent = 30;  // after "1-2:"

// A channel's legend: its name, then its sensitivity and coupling mark.
void DrawChannelLegend(Canvas& canvas, int left, int ch, const std::string& name,
                       const std::string& per_division) {
  canvas.SetFontColour(ChannelColour(ch));
  canvas.SetFontSize(kLegendFontPoints);
  canvas.TextOut(left, 0, name + ":");
  const std::string label =
      std::string(LibellesGain[static_cast<std::size_t>(IndexGain[ch])]) + per_division;
  canvas.TextOut(left + kLegendLabelIndent, 0, label);
  DrawCouplingMark(canvas,
                   left + kLegendLabelIndent + TextWidth(FontOfSize(kLegendFontPoints), label) +
                       kCouplingMarkGap,
                   ch);
}

void DrawTimeBaseLegend(Canvas& canvas) {
  canvas.SetFontSize(kLegendFontPoints);
  canvas.SetFontColour(clBlack);
  canvas.TextOut(
      kTimeBaseLegendLeft, 0,
      std::string(LibellesBasedetemps[static_cast<std::size_t>(IndexBasedetemps)]) + "/div");
}

// XY mode names its two scales, across and up, each in its channel's colour.
void DrawXYLegends(Canvas& canvas) {
  DrawChannelLegend(canvas, 0, VoieX, "X", "/div");
  DrawChannelLegend(canvas, kLegendPitch, VoieY, "Y", "/div");
  DrawTimeBaseLegend(canvas);
}

// The spectrum's channel with its scale up, and the frequency a division.
void DrawSpectrumLegends(Canvas& canvas) {
  const int ch = VoieSpectre;
  if (SpectreDecibels) {
    canvas.SetFontColour(ChannelColour(ch));
    canvas.SetFontSize(kLegendFontPoints);
    canvas.TextOut(0, 0, ChannelDigit(ch) + ":");
    canvas.TextOut(kLegendLabelIndent, 0, "10 dB/div");
  } else {
    DrawChannelLegend(canvas, 0, ch, ChannelDigit(ch), "/div");
  }
  canvas.SetFontSize(kLegendFontPoints);
  canvas.SetFontColour(clBlack);
  canvas.TextOut(kTimeBaseLegendLeft, 0, FrequencyPerDivision(IndexBasedetemps) + "/div");
}

int ActiveChannels() {
  int active = 0;
  for (int ch = 1; ch <= 4; ++ch) active += Forme[ch] == FormeOff ? 0 : 1;
  return active;
}

}  // namespace

void DrawChannelMarkers(Canvas& canvas) {
  int counter = 0;
  if (SpectrumInUse()) return;  // its bars stand on the bottom line, not on a ground
  if (XYInUse()) {
    // Up is channel Y's scale alone.
    if (Forme[VoieY] != FormeOff) {
      DrawMarker(canvas, counter, RowValue(VoieY, 0.0), ChannelColour(VoieY), ChannelDigit(VoieY));
    }
    return;
  }
  for (int ch = 1; ch <= 4; ++ch) {
    if (Forme[ch] == FormeOff) continue;
    DrawMarker(canvas, counter, RowValue(ch, 0.0), ChannelColour(ch), ChannelDigit(ch));
  }
  if (MathInUse()) {
    DrawMarker(canvas, counter, RowScale(MathGain(), DecalageMath).RowValue(0.0), kMathColour, "M");
  }
}

void DrawLegends(Canvas& canvas) {
  if (SpectrumInUse()) {
    DrawSpectrumLegends(canvas);
    return;
  }
  if (XYInUse()) {
    DrawXYLegends(canvas);
    return;
  }
  const bool five = MathInUse() && ActiveChannels() == 4;
  const int pitch = five ? kFiveLegendsPitch : kLegendPitch;
  const std::string per_division = five ? "" : "/div";
  int cursor = 0;
  for (int ch = 1; ch <= 4; ++ch) {
    if (Forme[ch] == FormeOff) continue;
    DrawChannelLegend(canvas, cursor, ch, ChannelDigit(ch), per_division);
    cursor += pitch;
  }
  if (MathInUse()) {
    canvas.SetFontColour(kMathColour);
    canvas.SetFontSize(kLegendFontPoints);
    canvas.TextOut(cursor, 0, MathName() + ":");
    canvas.TextOut(
        cursor + kMathLegendLabelIndent, 0,
        std::string(LibellesGain[static_cast<std::size_t>(IndexGainMath)]) + per_division);
  }
  DrawTimeBaseLegend(canvas);
}

}  // namespace morvane
