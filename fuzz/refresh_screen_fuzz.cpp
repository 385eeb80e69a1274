// SPDX-License-Identifier: GPL-3.0-or-later
// One full redraw from arbitrary entry texts and arbitrary stored settings of all four
// channels: it ends, writes nothing outside the picture, shows no more messages than the
// redraw allows, and leaves the selected channel's values valid and equal to their copies.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"
#include "render/canvas.h"
#include "render/fake_host.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"

namespace {

using namespace morvane;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

ClockSeconds noise_seed = 0;
ClockSeconds FuzzedClock() { return noise_seed; }

// Any finite double: raw bits reach every magnitude, small multiples of 1/8 and powers of
// two reach the boundaries of the ranges and the picture.
double ConsumeFiniteDouble(FuzzedDataProvider& input) {
  double x = 0;
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      x = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
      break;
    case 1:
      x = input.ConsumeIntegralInRange(-4000, 4000) / 8.0;
      break;
    default:
      x = std::ldexp(input.ConsumeIntegralInRange(-64, 64),
                     input.ConsumeIntegralInRange(-1100, 1100));
      break;
  }
  return std::isfinite(x) ? x : 0;
}

double ConsumeInRange(FuzzedDataProvider& input, double low, double high) {
  return std::clamp(ConsumeFiniteDouble(input), low, high);
}

double ConsumeNotNegative(FuzzedDataProvider& input) {
  return std::fabs(ConsumeFiniteDouble(input));
}

// Settings as validation left them when each channel was last entered.
void ConsumeChannel(FuzzedDataProvider& input, int ch) {
  constexpr double kMax = std::numeric_limits<double>::max();
  Forme[ch] = input.ConsumeIntegralInRange(FormeOff, FormeTriangle);
  Frequence[ch] = ConsumeInRange(input, std::numeric_limits<double>::denorm_min(), kMax);
  Vpp[ch] = ConsumeNotNegative(input);
  Offset[ch] = ConsumeFiniteDouble(input);
  DutyCycle[ch] = ConsumeInRange(input, 0, 100);
  NiveauBruit[ch] = ConsumeNotNegative(input);
  Phase[ch] = ConsumeInRange(input, -360, 360);
  SetGainIndex(ch, input.ConsumeIntegralInRange(0, kGainRungs - 1));
  DecalageVertical[ch] = ConsumeFiniteDouble(input);
}

void ConsumeState(FuzzedDataProvider& input) {
  PrepareStartUpState();
  for (int ch = 1; ch <= 4; ++ch) ConsumeChannel(input, ch);
  IndexBasedetemps = input.ConsumeIntegralInRange(0, kBasedetempsRungs - 1);
  Basedetemps = ValeursBasedetemps[static_cast<std::size_t>(IndexBasedetemps)];
  NumeroVoie = input.ConsumeIntegralInRange(1, 4);
  Grille = input.ConsumeIntegralInRange(1, 3);
  Vecteur = input.ConsumeBool();
  EpaisseurVecteur = input.ConsumeIntegralInRange(1, 3);
  TakeLastValidCopies();
  noise_seed = input.ConsumeIntegral<std::uint32_t>();
}

// A field holds either any text or a number as the program itself writes it.
EntryTexts ConsumeTexts(FuzzedDataProvider& input, char separator) {
  EntryTexts texts;
  for (std::string& text : texts) {
    if (input.ConsumeBool()) {
      text = NumberToText(ConsumeFiniteDouble(input), separator);
    } else {
      text = input.ConsumeRandomLengthString(40);
    }
  }
  return texts;
}

// Validation messages come in field order, each at most once, before at most one
// "Erreur 06".
void CheckMessages(const FakeHost& host) {
  int last_field = 0;
  bool invalid_value_shown = false;
  for (const FakeHost::Message& message : host.messages) {
    Require(!invalid_value_shown, "a message after \"Erreur 06\"");
    if (message.caption == "Erreur 06") {
      Require(message.text == "Valeur non valide !", "wrong text for \"Erreur 06\"");
      invalid_value_shown = true;
      continue;
    }
    Require(message.caption.size() == 9 && message.caption.starts_with("Erreur 0"),
            "unknown caption");
    const int field = message.caption[8] - '0';
    Require(field > last_field && field <= 5, "validation messages out of field order");
    last_field = field;
  }
}

void CheckSelectedChannel() {
  const int ch = NumeroVoie;
  Require(Frequence[ch] == FrequenceValide[ch] && Vpp[ch] == VppValide[ch] &&
              Offset[ch] == OffsetValide[ch] && DutyCycle[ch] == DutyCycleValide[ch] &&
              NiveauBruit[ch] == NiveauBruitValide[ch] &&
              DecalageVertical[ch] == DecalageVerticalValide[ch] && Phase[ch] == PhaseValide[ch],
          "selected channel differs from its last-valid copies");
  Require(Frequence[ch] > 0 && Vpp[ch] >= 0 && DutyCycle[ch] >= 0 && DutyCycle[ch] <= 100 &&
              NiveauBruit[ch] >= 0 && Phase[ch] >= -360 && Phase[ch] <= 360,
          "selected channel out of its ranges");
  Require(std::isfinite(Offset[ch]) && std::isfinite(DecalageVertical[ch]),
          "selected channel not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  ConsumeState(input);
  const char separator = input.ConsumeBool() ? '.' : ',';
  Canvas canvas;
  FakeHost host(canvas, ConsumeTexts(input, separator));
  host.separator = separator;
  SetNoiseClock(FuzzedClock);

  RefreshScreen(canvas, host);

  CheckMessages(host);
  CheckSelectedChannel();
  return 0;
}
