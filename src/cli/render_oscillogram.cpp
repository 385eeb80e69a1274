// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/render_oscillogram.h"

#include <array>
#include <cstddef>
#include <string>

#include "cli/settings_state.h"
#include "model/instrument_state.h"
#include "model/number_text.h"
#include "model/scale_settings.h"
#include "render/arithmetic.h"
#include "render/noise.h"
#include "render/refresh.h"

namespace morvane {

namespace {

constexpr char kSeparator = '.';

constexpr const char* kInvalidValue = "Erreur 06: Valeur non valide !";

// The window's entry fields hold a value as NumberToText writes it: 15 significant digits. Next
// to the largest double that text lies beyond the double range, and the window refuses it.
double AsAnEntryFieldHoldsIt(double value) {
  try {
    return TextToNumber(NumberToText(value, kSeparator), kSeparator);
  } catch (const ConversionError&) {
    throw DrawingFault(kInvalidValue);
  }
}

// What the window's creation would leave with these settings typed into its fields.
void SetInstrumentState(const Settings& settings) {
  ResetInstrumentState();
  PutSettingsInForce(settings);
  for (int ch = 1; ch <= 4; ++ch) {
    for (const EntryFieldRule& rule : kEntryFields) {
      double& value = (*rule.variable)[ch];
      value = AsAnEntryFieldHoldsIt(value);
    }
  }
  FillLaddersAndDerive();
  TakeLastValidCopies();
}

// SeedNoise reads the clock through a plain function, so the chosen time waits here.
ClockSeconds fixed_clock_time = 0;

void FixNoiseClock(ClockSeconds time) {
  fixed_clock_time = time;
  SetNoiseClock([] { return fixed_clock_time; });
}

// The window's fields of the selected channel. Every value already passed the window's
// checks, so any message the redraw shows means it could not draw.
class EntryFieldsHost : public RefreshHost {
public:
  EntryFieldsHost() {
    for (const EntryFieldRule& rule : kEntryFields) {
      texts_[Slot(rule.field)] = NumberToText((*rule.variable)[NumeroVoie], kSeparator);
    }
  }

  std::string EntryText(EntryField field) override { return texts_[Slot(field)]; }
  void SetEntryText(EntryField field, const std::string& text) override {
    texts_[Slot(field)] = text;
  }
  [[noreturn]] void ShowMessage(const std::string& text, const std::string& caption) override {
    throw DrawingFault(caption + ": " + text);
  }
  char DecimalSeparator() override { return kSeparator; }

private:
  static std::size_t Slot(EntryField field) { return static_cast<std::size_t>(field); }

  std::array<std::string, kEntryFieldCount> texts_;
};

}  // namespace

Canvas RenderOscillogram(const Settings& settings) {
  SetInstrumentState(settings);
  FixNoiseClock(settings.seed.value_or(std::time(nullptr)));
  Canvas canvas;
  EntryFieldsHost host;
  RefreshScreen(canvas, host);
  return canvas;
}

SweepSamples DrawnSamples() {
  try {
    return SynthesiseSweep();
  } catch (const ArithmeticFault&) {
    throw DrawingFault(kInvalidValue);
  }
}

}  // namespace morvane
