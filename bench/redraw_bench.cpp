// SPDX-License-Identifier: GPL-3.0-or-later
// The redraw against its arithmetic floor: the samples alone.

#include <benchmark/benchmark.h>

#include <string>

#include "model/instrument_state.h"
#include "model/number_text.h"
#include "model/scale_settings.h"
#include "render/canvas.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/synthesis.h"
#include "render/trace_patterns.h"

namespace morvane {
namespace {

// Four noisy sines: every channel active, every sample with its ten draws.
void FourNoisySines(bool vecteur, int epaisseur) {
  ResetInstrumentState();
  for (int ch = 0; ch < kChannelSlots; ++ch) {
    Forme[ch] = ch == 0 ? FormeOff : FormeSinus;
    Frequence[ch] = 200.0 * ch;
    Phase[ch] = 30.0 * ch;
  }
  FillLaddersAndDerive();
  TakeLastValidCopies();
  Vecteur = vecteur;
  EpaisseurVecteur = epaisseur;
  SetNoiseClock([] { return ClockSeconds{1700000000}; });
}

// Serves the selected channel's values as the window's fields would hold them.
class StateHost : public RefreshHost {
public:
  std::string EntryText(EntryField field) override {
    return NumberToText((*EntryRule(field).variable)[NumeroVoie], '.');
  }
  void SetEntryText(EntryField, const std::string&) override {}
  void ShowMessage(const std::string&, const std::string&) override {}
  char DecimalSeparator() override { return '.'; }
};

// The samples as a trace takes them: the channel's constant terms once, then every sample.
void TakeSamples() {
  SeedNoise();
  for (int ch = 1; ch <= 4; ++ch) {
    const ChannelSynthesis synthesis(ch);
    for (int i = 0; i < kSamplesPerSweep; ++i) benchmark::DoNotOptimize(synthesis.SampleValue(i));
  }
}

// A held time-base button: the default 1 ms and twice it, one redraw each in turn.
double NextTimeBase(std::size_t& redraws) {
  const double time_bases[] = {1e-3, 2e-3};
  return time_bases[redraws++ % 2];
}

// The channels' values kept from the sweep before: the noise on them.
void BM_Floor(benchmark::State& state) {
  FourNoisySines(true, 1);
  for (auto _ : state) TakeSamples();
  state.SetItemsProcessed(state.iterations() * 4 * kSamplesPerSweep);
}
BENCHMARK(BM_Floor);

// Under a new time base each time: the sines and the noise.
void BM_FloorNewTimeBase(benchmark::State& state) {
  FourNoisySines(true, 1);
  std::size_t redraws = 0;
  for (auto _ : state) {
    Basedetemps = NextTimeBase(redraws);
    TakeSamples();
  }
  state.SetItemsProcessed(state.iterations() * 4 * kSamplesPerSweep);
}
BENCHMARK(BM_FloorNewTimeBase);

void BM_RefreshScreen(benchmark::State& state, bool vecteur, int epaisseur) {
  FourNoisySines(vecteur, epaisseur);
  Canvas canvas;
  StateHost host;
  for (auto _ : state) {
    RefreshScreen(canvas, host);
    benchmark::DoNotOptimize(canvas.Pixels());
  }
}
BENCHMARK_CAPTURE(BM_RefreshScreen, lines3, true, 3);
BENCHMARK_CAPTURE(BM_RefreshScreen, dots3, false, 3);
BENCHMARK_CAPTURE(BM_RefreshScreen, lines1, true, 1);

// With marks: each trace in its pattern, as morvane-render --marks draws them; far off: the
// four sines at 1 µV/div, tens of millions of rows past the screen's edges, where the
// patterns' pieces beyond the picture are passed over.
void BM_RefreshScreenLines1(benchmark::State& state, bool far_off, bool marked) {
  FourNoisySines(true, 1);
  if (far_off) {
    for (int ch = 1; ch <= 4; ++ch) IndexGain[ch] = 0;
    FillLaddersAndDerive();
    TakeLastValidCopies();
  }
  UseTracePatterns(marked);
  Canvas canvas;
  StateHost host;
  for (auto _ : state) {
    RefreshScreen(canvas, host);
    benchmark::DoNotOptimize(canvas.Pixels());
  }
  UseTracePatterns(false);
}
BENCHMARK_CAPTURE(BM_RefreshScreenLines1, marked, false, true);
BENCHMARK_CAPTURE(BM_RefreshScreenLines1, far_off, true, false);
BENCHMARK_CAPTURE(BM_RefreshScreenLines1, far_off_marked, true, true);

// A held time-base button: each redraw under another time base, so that no channel finds its
// values kept from the redraw before.
void BM_RefreshScreenNewTimeBase(benchmark::State& state) {
  FourNoisySines(true, 1);
  Canvas canvas;
  StateHost host;
  std::size_t redraws = 0;
  for (auto _ : state) {
    Basedetemps = NextTimeBase(redraws);
    RefreshScreen(canvas, host);
    benchmark::DoNotOptimize(canvas.Pixels());
  }
}
BENCHMARK(BM_RefreshScreenNewTimeBase);

}  // namespace
}  // namespace morvane

BENCHMARK_MAIN();
