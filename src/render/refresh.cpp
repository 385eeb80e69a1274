#include "render/refresh.h"

#include <array>

#include "model/entry_ranges.h"
#include "model/instrument_state.h"
#include "model/number_text.h"
#include "render/arithmetic.h"
#include "render/graticule.h"
#include "render/markers_legends.h"
#include "render/noise.h"
#include "render/picture_geometry.h"
#include "render/trace.h"

namespace morvane {

namespace {

// One entry field: the variable it feeds, its last-valid copy and, when it has one, the test
// its value must pass and the message that reports a failure.
struct EntryRule {
  EntryField field;
  PerChannel<double>* variable;
  PerChannel<double>* valide;
  bool (*accepts)(double);
  const char* message;
  const char* caption;
};

const std::array<EntryRule, kEntryFieldCount> kEntryRules = {{
    {EntryField::EditFrequence, &Frequence, &FrequenceValide, IsValidFrequence,
     "La fréquence doit être positive !", "Erreur 01"},
    {EntryField::EditVpp, &Vpp, &VppValide, IsValidVpp, "L'amplitude doit être positive !",
     "Erreur 02"},
    {EntryField::EditOffset, &Offset, &OffsetValide, nullptr, nullptr, nullptr},
    {EntryField::EditDutyCycle, &DutyCycle, &DutyCycleValide, IsValidDutyCycle,
     "Le rapport cyclique doit être compris entre 0 et 100 % !", "Erreur 03"},
    {EntryField::EditNiveauBruit, &NiveauBruit, &NiveauBruitValide, IsValidNiveauBruit,
     "La valeur efficace du bruit doit être positive !", "Erreur 04"},
    {EntryField::EditDecalageVertical, &DecalageVertical, &DecalageVerticalValide, nullptr, nullptr,
     nullptr},
    {EntryField::EditPhase, &Phase, &PhaseValide, IsValidPhase,
     "La phase doit être comprise entre -360° et +360° !", "Erreur 05"},
}};

constexpr const char* kInvalidValueMessage = "Valeur non valide !";
constexpr const char* kInvalidValueCaption = "Erreur 06";

void DrawGraticule(Canvas& canvas) {
  if (Grille == 1) DrawGrid1(canvas);
  if (Grille == 2) DrawGrid2(canvas);
  if (Grille == 3) DrawGridOff(canvas);
}

void WriteEntry(RefreshHost& host, const EntryRule& rule) {
  host.SetEntryText(rule.field,
                    NumberToText((*rule.variable)[NumeroVoie], host.DecimalSeparator()));
}

// Reads all seven fields; a value out of range is reported, and only that field is put back
// to its last-valid value, in the state and in the field.
void ReadEntryFields(RefreshHost& host) {
  for (const EntryRule& rule : kEntryRules) {
    double& value = (*rule.variable)[NumeroVoie];
    value = TextToNumber(host.EntryText(rule.field), host.DecimalSeparator());
    if (rule.accepts == nullptr || rule.accepts(value)) continue;
    host.ShowMessage(rule.message, rule.caption);
    value = (*rule.valide)[NumeroVoie];
    WriteEntry(host, rule);
  }
}

void TakeSelectedChannelCopies() {
  for (const EntryRule& rule : kEntryRules)
    (*rule.valide)[NumeroVoie] = (*rule.variable)[NumeroVoie];
}

void RestoreSelectedChannelEntries(RefreshHost& host) {
  for (const EntryRule& rule : kEntryRules)
    (*rule.variable)[NumeroVoie] = (*rule.valide)[NumeroVoie];
  for (const EntryRule& rule : kEntryRules) WriteEntry(host, rule);
}

void RedrawLeftFrameEdge(Canvas& canvas) {
  canvas.SetPenColour(clBlack);
  canvas.SetPenWidth(1);
  canvas.MoveTo(kScreenLeft, kScreenTop);
  canvas.LineTo(kScreenLeft, kScreenBottom + 1);
}

// The part of the cycle whose failures the recovery catches; true when it ran to the end.
bool RunGuardedSection(Canvas& canvas, RefreshHost& host) {
  try {
    ReadEntryFields(host);
    TakeSelectedChannelCopies();
    for (int ch = 1; ch <= 4; ++ch) PlotChannelTrace(canvas, ch);
    ClearMarkerColumn(canvas);
    DrawChannelMarkers(canvas);
    ClearTopBand(canvas);
    DrawLegends(canvas);
    ClearBottomBand(canvas);
    RedrawLeftFrameEdge(canvas);
    return true;
  } catch (const ConversionError&) {
    return false;
  } catch (const ArithmeticFault&) {
    return false;
  }
}

enum class Recovery { Allowed, AlreadyRunning };

void RunCycle(Canvas& canvas, RefreshHost& host, Recovery recovery) {
  ClearScreen(canvas);
  DrawGraticule(canvas);
  SeedNoise();
  canvas.SetPenWidth(Vecteur ? EpaisseurVecteur : 1);
  if (RunGuardedSection(canvas, host)) return;

  // A fault after the copies were taken meets the same values again in the recovery's cycle.
  // When that cycle fails too, the user has already been told once: the values are put back
  // without a second message, no further cycle starts, and the picture stays as drawn.
  if (recovery == Recovery::Allowed) host.ShowMessage(kInvalidValueMessage, kInvalidValueCaption);
  RestoreSelectedChannelEntries(host);
  if (recovery == Recovery::Allowed) RunCycle(canvas, host, Recovery::AlreadyRunning);
}

}  // namespace

PerChannel<double>& EntryVariable(EntryField field) {
  return *kEntryRules[static_cast<std::size_t>(field)].variable;
}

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

void RefreshScreen(Canvas& canvas, RefreshHost& host) { RunCycle(canvas, host, Recovery::Allowed); }

}  // namespace morvane
