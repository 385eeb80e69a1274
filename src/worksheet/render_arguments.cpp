#include "worksheet/render_arguments.h"

#include "model/instrument_state.h"
#include "worksheet/readings.h"

namespace morvane {

namespace {

// Three times the screen's resolution, 288 pixels per inch: a laser printer's dots are finer
// than the pixels, and a page takes some 25 kB.
constexpr int kPrintScale = 3;

// A rung's label as typed: no blank, "u" for the micro sign.
std::string Typed(std::string_view label) {
  std::string typed;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label.substr(i).starts_with("\u00B5")) {
      typed += 'u';
      ++i;
    } else if (label[i] != ' ') {
      typed += label[i];
    }
  }
  return typed;
}

std::string WaveformWord(int forme) {
  switch (forme) {
    case FormeRectangle:
      return "square";
    case FormeTriangle:
      return "triangle";
    default:
      return "sine";
  }
}

std::string Number(const ExactDecimal& value) { return value.Text('.'); }

std::string ChannelSettings(const Exercise& exercise, const TraceDrawing& trace) {
  std::string settings = WaveformWord(trace.forme);
  settings += ",f=" + Number(*Frequency(exercise));
  settings += ",vpp=" + Number(Voltage(trace, trace.peak_to_peak));
  if (trace.middle != 0) settings += ",offset=" + Number(Voltage(trace, trace.middle));
  if (trace.lead != 0) settings += ",phase=" + Number(*LeadDegrees(exercise, trace.lead));
  if (trace.high != 0) settings += ",duty=" + Number(*HighPercent(exercise, trace.high));
  // A tenth of a division RMS: plainly noisy, still readable through the middle of the band.
  const ExactDecimal noise = trace.noisy ? Voltage(trace, 1) * ExactDecimal(2, -1) : ExactDecimal();
  settings += ",noise=" + Number(noise);
  settings += ",gain=" + Typed(GainLabel(trace));
  return settings;
}

}  // namespace

std::vector<std::string> RenderArguments(const Exercise& exercise, std::time_t seed) {
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < exercise.traces.size(); ++i) {
    arguments.push_back("--ch" + std::to_string(i + 1));
    arguments.push_back(ChannelSettings(exercise, exercise.traces[i]));
  }
  if (exercise.traces.size() < 2) {
    arguments.push_back("--ch2");
    arguments.push_back("off");
  }
  arguments.push_back("--timebase");
  arguments.push_back(Typed(TimeBaseLabel(exercise)));
  arguments.push_back("--seed");
  arguments.push_back(std::to_string(seed));
  arguments.push_back("--scale");
  arguments.push_back(std::to_string(kPrintScale));
  return arguments;
}

}  // namespace morvane
