// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/refresh.h"

#include <array>
#include <optional>

#include "model/entry_fields.h"
#include "model/instrument_state.h"
#include "model/number_text.h"
#include "render/arithmetic.h"
#include "render/graticule.h"
#include "render/markers_legends.h"
#include "render/math_channel.h"
#include "render/noise.h"
#include "render/picture_geometry.h"
#include "render/spectrum.h"
#include "render/trace.h"
#include "render/trigger.h"
#include "render/xy_mode.h"

namespace morvane {

namespace {

constexpr std::string_view kInvalidValueMessage = WindowMessage(Message::entry_invalid_box);
constexpr std::string_view kInvalidValueNumber = "06";

// The window's message boxes are French in both of its languages.
std::string ErrorCaption(std::string_view number) {
  return Say(Message::entry_error_caption, Language::fr, {number});
}

void DrawGraticule(Canvas& canvas) {
  if (Grille == 1) DrawGrid1(canvas);
  if (Grille == 2) DrawGrid2(canvas);
  if (Grille == 3) DrawGridOff(canvas);
}

void WriteEntry(RefreshHost& host, const EntryFieldRule& rule) {
  host.SetEntryText(rule.field,
                    NumberToText((*rule.variable)[NumeroVoie], host.DecimalSeparator()));
}

// Reads all seven fields; a value out of range is reported, and only that field is put back
// to its last-valid value, in the state and in the field.
void ReadEntryFields(RefreshHost& host) {
  for (const EntryFieldRule& rule : kEntryFields) {
    double& value = (*rule.variable)[NumeroVoie];
    value = TextToNumber(host.EntryText(rule.field), host.DecimalSeparator());
    if (rule.accepts == nullptr || rule.accepts(value)) continue;
    host.ShowMessage(std::string(rule.message), ErrorCaption(rule.error_number));
    value = (*rule.valide)[NumeroVoie];
    WriteEntry(host, rule);
  }
}

void TakeSelectedChannelCopies() {
  for (const EntryFieldRule& rule : kEntryFields)
    (*rule.valide)[NumeroVoie] = (*rule.variable)[NumeroVoie];
}

void RestoreSelectedChannelEntries(RefreshHost& host) {
  for (const EntryFieldRule& rule : kEntryFields)
    (*rule.variable)[NumeroVoie] = (*rule.valide)[NumeroVoie];
  for (const EntryFieldRule& rule : kEntryFields) WriteEntry(host, rule);
}

// The seven values of every channel as the last cycle that ran to the end drew them. Kept
// here, beside the last-valid copies, because those copies are taken before the traces are
// drawn: a value that then faults is already among them.
std::optional<std::array<PerChannel<double>, kEntryFieldCount>> last_drawn;

void KeepLastDrawnValues() {
  last_drawn.emplace();
  for (std::size_t i = 0; i < kEntryFields.size(); ++i)
    (*last_drawn)[i] = *kEntryFields[i].variable;
}

// Puts every channel back to its last drawn values, in the state and the copies, and the
// selected channel's into the fields. False when no cycle has drawn to the end yet.
bool RestoreLastDrawnValues(RefreshHost& host) {
  if (!last_drawn) return false;
  for (std::size_t i = 0; i < kEntryFields.size(); ++i)
    *kEntryFields[i].variable = *kEntryFields[i].valide = (*last_drawn)[i];
  for (const EntryFieldRule& rule : kEntryFields) WriteEntry(host, rule);
  return true;
}

// The channel whose trace the last failed cycle was drawing; 0 when the fault was no trace's.
int faulted_channel = 0;

// Puts the faulted channel's entry values back to the start-up's or, when the fault was no
// channel's own or that channel holds them already, every channel's. False when every channel
// holds them already, so that the cycles cannot go on without end.
bool RestoreStartUpValues(RefreshHost& host) {
  bool changed = faulted_channel != 0 && ResetEntryValues(faulted_channel);
  if (!changed) {
    for (int ch = 1; ch <= 4; ++ch) changed = ResetEntryValues(ch) || changed;
  }
  if (!changed) return false;
  for (const EntryFieldRule& rule : kEntryFields) WriteEntry(host, rule);
  return true;
}

void RedrawLeftFrameEdge(Canvas& canvas) {
  canvas.SetPenColour(clBlack);
  canvas.SetPenWidth(1);
  canvas.MoveTo(kScreenLeft, kScreenTop);
  canvas.LineTo(kScreenLeft, kScreenBottom + 1);
}

// Channels 1 to 4, then the math channel from the samples they drew; or the spectrum; or the
// XY figure.
void PlotTraces(Canvas& canvas, double start) {
  if (SpectrumInUse()) {
    PlotSpectrum(canvas, start);
    return;
  }
  if (XYInUse()) {
    PlotXYFigure(canvas, start);
    return;
  }
  PerChannel<std::vector<double>> kept;
  for (int ch = 1; ch <= 4; ++ch) {
    faulted_channel = ch;
    PlotChannelTrace(canvas, ch, start, MathTakes(ch) ? &kept[ch] : nullptr);
  }
  faulted_channel = 0;
  if (MathInUse()) PlotMathTrace(canvas, kept[VoieMathA], kept[VoieMathB]);
}

// The part of the cycle whose failures the recovery catches; true when it ran to the end.
bool RunGuardedSection(Canvas& canvas, RefreshHost& host) {
  faulted_channel = 0;
  try {
    ReadEntryFields(host);
    TakeSelectedChannelCopies();
    faulted_channel = VoieDeclenchement;
    const SweepStart sweep = FindSweepStart();
    if (!sweep.waiting) PlotTraces(canvas, sweep.start);
    faulted_channel = 0;
    ClearMarkerColumn(canvas);
    DrawChannelMarkers(canvas);
    if (!XYInUse() && !SpectrumInUse()) DrawTriggerMarker(canvas);
    ClearTopBand(canvas);
    DrawLegends(canvas);
    ClearBottomBand(canvas);
    if (sweep.waiting) DrawWaitingNote(canvas);
    RedrawLeftFrameEdge(canvas);
    return true;
  } catch (const ConversionError&) {
    return false;
  } catch (const ArithmeticFault&) {
    return false;
  }
}

// The user's cycle; the recovery's, which draws the last-valid copies; when those fault too,
// one that draws the values of the last cycle that ran to the end; and when those fault under
// a setting changed since (a waveform, a rung), or no cycle has run to the end (settings given
// before the start-up), cycles with entry values as at start-up: the faulted channel's first,
// then every channel's.
enum class Attempt { Entered, LastValid, LastDrawn, StartUp };

void RunCycle(Canvas& canvas, RefreshHost& host, Attempt attempt) {
  ClearScreen(canvas);
  DrawGraticule(canvas);
  SeedNoise();
  canvas.SetPenWidth(Vecteur ? EpaisseurVecteur : 1);
  if (RunGuardedSection(canvas, host)) {
    KeepLastDrawnValues();
    return;
  }

  // The user is told once; the further cycles only put back what can be drawn, so that no
  // value that cannot be drawn stays in force to fault again at the next redraw.
  switch (attempt) {
    case Attempt::Entered:
      host.ShowMessage(std::string(kInvalidValueMessage), ErrorCaption(kInvalidValueNumber));
      RestoreSelectedChannelEntries(host);
      RunCycle(canvas, host, Attempt::LastValid);
      return;
    case Attempt::LastValid:
      if (RestoreLastDrawnValues(host)) {
        RunCycle(canvas, host, Attempt::LastDrawn);
        return;
      }
      [[fallthrough]];
    case Attempt::LastDrawn:
    case Attempt::StartUp:
      if (RestoreStartUpValues(host)) RunCycle(canvas, host, Attempt::StartUp);
      return;
  }
}

}  // namespace

void ClearScreen(Canvas& canvas) {
  canvas.SetBrushColour(clWhite);
  canvas.FillRect(0, 0, kMarkerColumnEnd, kScreenFillEnd);
}

void ClearTopBand(Canvas& canvas) {
  canvas.SetBrushColour(clWhite);
  canvas.FillRect(0, 0, kBandsRight, kScreenTop);
}

void ClearBottomBand(Canvas& canvas) {
  canvas.SetBrushColour(clWhite);
  canvas.FillRect(0, kBottomBandTop, kBandsRight, kBottomBandEnd);
}

void ClearMarkerColumn(Canvas& canvas) {
  canvas.SetBrushColour(clWhite);
  canvas.FillRect(kMarkerColumnLeft, 0, kMarkerColumnEnd, kMarkerColumnFillEnd);
}

void RefreshScreen(Canvas& canvas, RefreshHost& host) { RunCycle(canvas, host, Attempt::Entered); }

void ForgetLastDrawnValues() { last_drawn.reset(); }

}  // namespace morvane
