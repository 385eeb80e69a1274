// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/render_arguments.h"

#include "cli/settings_words.h"
#include "model/entry_fields.h"
#include "model/number_text.h"
#include "model/rung_text.h"
#include "model/waveform_words.h"
#include "worksheet/readings.h"

namespace morvane {

namespace {

// Three times the screen's resolution, 288 pixels per inch: a laser printer's dots are finer
// than the pixels, and a page takes some 25 kB.
constexpr int kPrintScale = 3;

// ",f=12.5kHz": the field's key, then the shortest text morvane-render reads back to the value,
// with its unit.
std::string Item(EntryField field, const ExactDecimal& value) {
  return "," + EntryItem(field, TextToNumber(value.Text('.'), '.'));
}

std::string ChannelGroup(const Exercise& exercise, const TraceDrawing& trace) {
  std::string settings(WaveformWord(trace.forme));
  settings += Item(EntryField::EditFrequence, *Frequency(exercise));
  settings += Item(EntryField::EditVpp, Voltage(trace, trace.peak_to_peak));
  if (trace.middle != 0) settings += Item(EntryField::EditOffset, Voltage(trace, trace.middle));
  if (trace.lead != 0) settings += Item(EntryField::EditPhase, *LeadDegrees(exercise, trace.lead));
  if (trace.high != 0) {
    settings += Item(EntryField::EditDutyCycle, *HighPercent(exercise, trace.high));
  }
  // A tenth of a division RMS: plainly noisy, still readable through the middle of the band.
  const ExactDecimal noise = trace.noisy ? Voltage(trace, 1) * ExactDecimal(2, -1) : ExactDecimal();
  settings += Item(EntryField::EditNiveauBruit, noise);
  settings += ",gain=" + RungText(Ladder::Sensitivity, trace.index_gain);
  return settings;
}

}  // namespace

std::vector<std::string> RenderArguments(const Exercise& exercise, std::time_t seed) {
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < exercise.traces.size(); ++i) {
    arguments.push_back("--ch" + std::to_string(i + 1));
    arguments.push_back(ChannelGroup(exercise, exercise.traces[i]));
  }
  if (exercise.traces.size() < 2) {
    arguments.push_back("--ch2");
    arguments.push_back("off");
  }
  arguments.push_back("--timebase");
  arguments.push_back(RungText(Ladder::TimeBase, exercise.index_basedetemps));
  arguments.push_back("--seed");
  arguments.push_back(std::to_string(seed));
  arguments.push_back("--scale");
  arguments.push_back(std::to_string(kPrintScale));
  return arguments;
}

}  // namespace morvane
