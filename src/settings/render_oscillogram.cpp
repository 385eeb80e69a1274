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
#include "render/math_channel.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/row_mapping.h"
#include "render/spectrum.h"
#include "render/sweep_instants.h"
#include "render/trace_patterns.h"
#include "render/xy_mode.h"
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

// A channel's drawn samples, or none for a channel that is off.
std::vector<double> SamplesOf(const SweepSamples& samples, int ch) {
  for (std::size_t k = 0; k < samples.channels.size(); ++k) {
    if (samples.channels[k] == ch) return samples.values[k];
  }
  return {};
}

std::vector<int> TraceRows(const RowScale& scale, const std::vector<double>& values) {
  std::vector<int> rows;
  for (const double value : values) rows.push_back(PixelRow(scale.RowValue(value), 0));
  return rows;
}

// The drawn samples' rows, as the traces put them, the math channel's last; the views that
// draw no traces against time get no numbers.
void NumberTheTraces(Canvas& canvas) {
  if (XYInUse() || SpectrumInUse()) return;
  const SweepSamples samples = DrawnSamples();
  std::vector<int> traces = samples.channels;
  std::vector<std::vector<int>> rows;
  for (std::size_t k = 0; k < samples.channels.size(); ++k)
    rows.push_back(TraceRows(RowScale(samples.channels[k]), samples.values[k]));
  if (MathInUse() && !samples.times.empty()) {
    std::vector<double> values(kSamplesPerSweep);
    int count = 0;
    MathValues(SamplesOf(samples, VoieMathA), SamplesOf(samples, VoieMathB), values, count);
    traces.push_back(kMathTrace);
    rows.push_back(TraceRows(RowScale(MathGain(), DecalageMath), values));
  }
  DrawTraceNumbers(canvas, traces, rows);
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
