// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trigger.h"

#include <cstddef>
#include <vector>

#include "model/instrument_state.h"
#include "render/font.h"
#include "render/picture_geometry.h"
#include "render/row_mapping.h"
#include "render/sweep_instants.h"
#include "render/synthesis.h"

namespace morvane {

namespace {

bool Reached(double value) {
  return FrontDescendant ? value <= NiveauDeclenchement : value >= NiveauDeclenchement;
}

// The first instant after `before`, up to `after`, at which the clean signal has reached the
// level, by halving in doubles (the same steps on every processor) until no double lies
// between: `before` has not reached it, `after` has.
double EdgeBetween(const ChannelSynthesis& synthesis, double before, double after) {
  for (;;) {
    const double middle = before + (after - before) / 2;
    if (middle <= before || middle >= after) return after;
    if (Reached(synthesis.CleanValueAt(middle))) {
      after = middle;
    } else {
      before = middle;
    }
  }
}

struct MarkerRun {
  int dy;
  int dx0;
  int dx1;
};

// A left-pointing arrowhead with its tip on the marker column's first column, a short shaft,
// and a T.
constexpr MarkerRun kTriggerPattern[] = {
    {-3, 3, 3}, {-3, 6, 10}, {-2, 2, 3}, {-2, 8, 8}, {-1, 1, 3}, {-1, 8, 8}, {0, 0, 5},
    {0, 8, 8},  {1, 1, 3},   {1, 8, 8},  {2, 2, 3},  {2, 8, 8},  {3, 3, 3},  {3, 8, 8},
};

constexpr const char* kWaitingNote = "Trig?";
constexpr int kWaitingNotePoints = 12;
constexpr int kWaitingNoteMargin = 4;

}  // namespace

SweepStart FindSweepStart() {
  const int source = VoieDeclenchement;
  if (source == 0) return {};
  const SweepStart no_edge{DeclenchementNormal, 0};
  if (Forme[source] == FormeOff) return no_edge;
  const ChannelSynthesis synthesis(source);
  const bool on_noise = synthesis.Noisy() && !RejetHF;
  std::vector<bool> reached(kSamplesPerSweep);
  for (int i = 0; i < kSamplesPerSweep; ++i) {
    const double value =
        on_noise ? synthesis.SampleValue(i) : synthesis.CleanValueAt(synthesis.SampleTime(i));
    reached[static_cast<std::size_t>(i)] = Reached(value);
  }
  for (int i = 1; i < kSamplesPerSweep; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (reached[at - 1] || !reached[at]) continue;
    if (on_noise) return {false, synthesis.SampleTime(i)};
    return {false, EdgeBetween(synthesis, synthesis.SampleTime(i - 1), synthesis.SampleTime(i))};
  }
  return no_edge;
}

void DrawTriggerMarker(Canvas& canvas) {
  const int source = VoieDeclenchement;
  if (source == 0 || Forme[source] == FormeOff) return;
  const double level = RowValue(source, NiveauDeclenchement);
  if (level < 0 || level > kScaleHeight) return;
  const int row = PixelRow(level, 0);
  for (const MarkerRun& run : kTriggerPattern) {
    for (int x = kMarkerColumnLeft + run.dx0; x <= kMarkerColumnLeft + run.dx1; ++x) {
      canvas.SetPixel(x, row + run.dy, ChannelColour(source));
    }
  }
}

void DrawWaitingNote(Canvas& canvas) {
  const BitmapFont& font = FontOfSize(kWaitingNotePoints);
  canvas.SetBrushColour(clWhite);
  canvas.SetFontSize(kWaitingNotePoints);
  canvas.SetFontColour(ChannelColour(VoieDeclenchement));
  canvas.TextOut(kScreenRight - kWaitingNoteMargin - TextWidth(font, kWaitingNote),
                 kScreenTop + kWaitingNoteMargin, kWaitingNote);
}

}  // namespace morvane
