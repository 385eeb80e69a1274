// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/render_oscillogram.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/instrument_state.h"
#include "model/number_text.h"
#include "model/scale_settings.h"
#include "render/arithmetic.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/row_mapping.h"
#include "render/trace_patterns.h"
#include "settings/settings_state.h"

namespace morvane {

namespace {

constexpr char kSeparator = '.';

// The window's message, as its box would show it.
std::string InvalidValue() {
  return Say(Message::entry_error_caption, Language::fr, {"06"}) + ": " +
         std::string(Text(Message::entry_invalid_box, Language::fr));
}

// What the window would hold with these values typed into its fields: each value exactly as
// given, on every channel.
void SetInstrumentState(const Settings& settings) {
  ResetInstrumentState();
  PutSettingsInForce(settings);
  FillLaddersAndDerive();
  TakeLastValidCopies();
}

// SeedNoise reads the clock through a plain function, so the chosen time waits here.
ClockSeconds fixed_clock_time = 0;

void FixNoiseClock(ClockSeconds time) {
  fixed_clock_time = time;
  SetNoiseClock([] { return fixed_clock_time; });
}

// The window's fields of the selected channel, each holding its value as typed. Every value
// already passed the window's checks, so any message the redraw shows means it could not draw.
class EntryFieldsHost : public RefreshHost {
public:
  EntryFieldsHost() {
    for (const EntryFieldRule& rule : kEntryFields) {
      texts_[Slot(rule.field)] = ExactEntryText((*rule.variable)[NumeroVoie], kSeparator);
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

// The drawn samples' rows, as the traces put them.
void NumberTheTraces(Canvas& canvas) {
  const SweepSamples samples = DrawnSamples();
  std::vector<std::vector<int>> rows;
  for (std::size_t k = 0; k < samples.channels.size(); ++k) {
    const RowScale scale(samples.channels[k]);
    std::vector<int>& trace = rows.emplace_back();
    for (const double value : samples.values[k])
      trace.push_back(PixelRow(scale.RowValue(value), 0));
  }
  DrawTraceNumbers(canvas, samples.channels, rows);
}

}  // namespace

std::string CannotBeDrawnMessage(const DrawingFault& fault, Language language) {
  return Say(Message::render_cannot_draw, language, {fault.what()});
}

Canvas RenderOscillogram(const Settings& settings, TraceMarks marks) {
  SetInstrumentState(settings);
  FixNoiseClock(settings.seed.value_or(std::time(nullptr)));
  Canvas canvas;
  EntryFieldsHost host;
  const bool patterned = marks == TraceMarks::PatternsAndNumbers;
  UseTracePatterns(patterned);
  try {
    RefreshScreen(canvas, host);
  } catch (...) {
    UseTracePatterns(false);
    throw;
  }
  UseTracePatterns(false);
  if (patterned) NumberTheTraces(canvas);
  return canvas;
}

SweepSamples DrawnSamples() {
  try {
    return SynthesiseSweep();
  } catch (const ArithmeticFault&) {
    throw DrawingFault(InvalidValue());
  }
}

}  // namespace morvane
