// SPDX-License-Identifier: GPL-3.0-or-later
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/render_outputs.h"
#include "cli/sample_file.h"
#include "cli/usage_text.h"
#include "export/export_error.h"
#include "export/final_file.h"
#include "export/scaled_picture.h"
#include "model/program_limits.h"
#include "model/shown_as_data.h"
#include "model/standard_streams.h"
#include "settings/render_oscillogram.h"
#include "settings/settings_validation.h"
#include "settings/usage_error.h"

namespace {

constexpr int kDrawnAndWritten = 0;
constexpr int kNotDrawnOrNotWritten = 1;
constexpr int kBadCommandLine = 2;

constexpr const char* kProgram = "morvane-render";

int ReportBadCommandLine(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) std::cerr << kProgram << ": " << error << "\n";
  std::cerr << "Try '" << kProgram << " --help' for more information.\n";
  return kBadCommandLine;
}

bool NameTheSameFile(const morvane::CommandLine& line) {
  return !line.output.empty() && !line.samples.empty() &&
         line.format != morvane::OutputFormat::PngOnStandardOutput &&
         morvane::SameFile(line.output, line.samples);
}

int Run(const std::vector<std::string_view>& arguments) {
  morvane::CommandLine line;
  try {
    line = morvane::ParseCommandLine(arguments);
  } catch (const morvane::UsageError& error) {
    return ReportBadCommandLine({error.what()});
  }
  if (line.action == morvane::Action::ShowHelp) {
    morvane::WriteStandardOutput(morvane::HelpText());
    return kDrawnAndWritten;
  }
  if (line.action == morvane::Action::ShowVersion) {
    morvane::WriteStandardOutput(morvane::VersionText());
    return kDrawnAndWritten;
  }
  const std::vector<std::string> errors = morvane::SettingsErrors(line.settings, line.typed);
  if (!errors.empty()) return ReportBadCommandLine(errors);
  if (NameTheSameFile(line)) {
    return ReportBadCommandLine({"-o " + morvane::ShownAsData(line.output) + " and --samples " +
                                 morvane::ShownAsData(line.samples) +
                                 " name the same file: the samples need a file of their own"});
  }
  try {
    const morvane::Canvas picture = morvane::RenderOscillogram(line.settings, line.marks);
    const morvane::SweepSamples samples = morvane::DrawnSamples();
    if (samples.times.empty()) {
      std::cerr << kProgram
                << ": the trigger waits: no edge through its level on the screen, so the"
                   " picture holds no traces and the samples none\n";
    }
    morvane::WriteOutputs(line, picture, samples);
  } catch (const morvane::DrawingFault& fault) {
    std::cerr << kProgram << ": " << morvane::CannotBeDrawnMessage(fault) << "\n";
    return kNotDrawnOrNotWritten;
  } catch (const morvane::ExportError& error) {
    std::cerr << kProgram << ": " << error.what() << "\n";
    return kNotDrawnOrNotWritten;
  }
  return kDrawnAndWritten;
}

}  // namespace

int main(int argc, char** argv) { return morvane::RunWithinLimits(kProgram, argc, argv, Run); }
