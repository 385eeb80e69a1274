// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "render/sweep_samples.h"
#include "texts/texts.h"

// The measurements panel beside the picture, never in it: for each active channel its
// frequency, period, voltages, duty cycle and edges; then the time shift and phase between
// two chosen channels. Every cell is text to show: a value, or "—" with the reason it cannot
// be measured; a value from samples off the screen is marked clipped, with a reason too.

namespace morvane {

struct MeasurementCell {
  std::string text;
  bool clipped = false;
  std::string reason;  // why "—", or why clipped; empty for a plain value
};

struct MeasurementRow {
  std::string label;
  std::vector<MeasurementCell> cells;  // one a channel, in the columns' order
};

struct MeasurementPanel {
  std::string title;
  std::vector<int> channels;         // the columns: the active channels
  std::vector<std::string> headers;  // their names
  std::vector<MeasurementRow> rows;
  std::string empty;  // what the panel says when no channel is drawn, else empty
  // The pair: its two channels, the label of its choosers, and its two rows.
  int pair_a = 1, pair_b = 2;
  std::string pair_label;
  MeasurementRow shift, phase;
};

MeasurementPanel MeasurementPanelOf(const SweepSamples& samples, int pair_a, int pair_b,
                                    Language language, char separator);

}  // namespace morvane
