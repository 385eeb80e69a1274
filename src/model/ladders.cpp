// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ladders.h"

namespace morvane {

// Each value table and its label table share one index, so a rung added or moved in one must be
// matched in the other. Until the fill functions run, static storage leaves zeros and empty views.
std::array<double, kBasedetempsRungs> ValeursBasedetemps;
std::array<std::string_view, kBasedetempsRungs> LibellesBasedetemps;
std::array<double, kGainRungs> ValeursGain;
std::array<std::string_view, kGainRungs> LibellesGain;

// Written as decimal constants: each is the double nearest to the exact rung, which
// run-time multiplication by powers of ten would not always give.

void FillBasedetempsValues() {
  // Three rungs a decade put index 18, the setting at load, six decades above 1e-9, on 1e-3.
  ValeursBasedetemps = {
      1e-9, 2e-9, 5e-9, 1e-8, 2e-8, 5e-8, 1e-7, 2e-7, 5e-7, 1e-6, 2e-6, 5e-6,
      1e-5, 2e-5, 5e-5, 1e-4, 2e-4, 5e-4, 1e-3, 2e-3, 5e-3, 1e-2, 2e-2, 5e-2,
      1e-1, 2e-1, 5e-1, 1,    2,    5,    1e1,  2e1,  5e1,  1e2,
  };
}

void FillBasedetempsLabels() {
  // The views refer to string literals, which last as long as the program.
  LibellesBasedetemps = {
      "1 ns", "2 ns", "5 ns", "10 ns", "20 ns", "50 ns", "100 ns", "200 ns", "500 ns",
      "1 µs", "2 µs", "5 µs", "10 µs", "20 µs", "50 µs", "100 µs", "200 µs", "500 µs",
      "1 ms", "2 ms", "5 ms", "10 ms", "20 ms", "50 ms", "100 ms", "200 ms", "500 ms",
      "1 s",  "2 s",  "5 s",  "10 s",  "20 s",  "50 s",  "100 s",
  };
}

void FillGainValues() {
  // One value too few would still compile, leaving 0 as the last rung.
  ValeursGain = {
      1e-6, 2e-6, 5e-6, 1e-5, 2e-5, 5e-5, 1e-4, 2e-4, 5e-4, 1e-3, 2e-3, 5e-3, 1e-2, 2e-2,
      5e-2, 1e-1, 2e-1, 5e-1, 1,    2,    5,    1e1,  2e1,  5e1,  1e2,  2e2,  5e2,
  };
}

void FillGainLabels() {
  LibellesGain = {
      "1 µV", "2 µV", "5 µV", "10 µV", "20 µV", "50 µV", "100 µV", "200 µV", "500 µV",
      "1 mV", "2 mV", "5 mV", "10 mV", "20 mV", "50 mV", "100 mV", "200 mV", "500 mV",
      "1 V",  "2 V",  "5 V",  "10 V",  "20 V",  "50 V",  "100 V",  "200 V",  "500 V",
  };
}

// IndexBasedetemps and IndexGain stay as they are, selecting zeros until the next fill.
void ClearLadders() {
  ValeursBasedetemps = {};
  LibellesBasedetemps = {};
  ValeursGain = {};
  LibellesGain = {};
}

}  // namespace morvane
