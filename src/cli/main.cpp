// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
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
#include "texts/locale_language.h"

namespace {

// Carries one run from arguments to exit status: Run parses the command line, answers help or
// version, checks the settings, draws, then writes what was asked for. Status 2 means the request
// was refused before drawing began, 1 that drawing or writing failed, and 0 covers the rest, help
// and version included. Messages go to standard error, which keeps them out of a picture or table
// sent to standard output.
constexpr int kDrawnAndWritten = 0;
constexpr int kNotDrawnOrNotWritten = 1;
constexpr int kBadCommandLine = 2;

constexpr const char* kProgram = "morvane-render";

// Prints one line per error, then a single hint, and returns the status so that Run can return the
// call itself.
int ReportBadCommandLine(const std::vector<std::string>& errors, morvane::Language language) {
  for (const std::string& error : errors) std::cerr << kProgram << ": " << error << "\n";
  std::cerr << morvane::Say(morvane::Message::usage_try_help, language, {kProgram}) << "\n";
  return kBadCommandLine;
}

// A picture on standard output has no file to compare. The extensions accepted for the two outputs
// differ, so the names are never equal here; what is left to catch is two names leading to one
// file.
bool NameTheSameFile(const morvane::CommandLine& line) {
  return !line.output.empty() && !line.samples.empty() &&
         line.format != morvane::OutputFormat::PngOnStandardOutput &&
         morvane::SameFile(line.output, line.samples);
}

int Run(const std::vector<std::string_view>& arguments) {
  // Settled before parsing, because a parsing error must already be said in this language.
  const morvane::Language language = morvane::LanguageOfEnvironment();
  morvane::CommandLine line;
  try {
    line = morvane::ParseCommandLine(arguments);
  } catch (const morvane::UsageError& error) {
    return ReportBadCommandLine({error.Said(language)}, language);
  }
  if (line.action == morvane::Action::ShowHelp) {
    morvane::WriteStandardOutput(morvane::HelpText(language));
    return kDrawnAndWritten;
  }
  if (line.action == morvane::Action::ShowVersion) {
    morvane::WriteStandardOutput(morvane::VersionText());
    return kDrawnAndWritten;
  }
  // Parsing stops at its first error, but these are gathered and reported together.
  const std::vector<std::string> errors =
      morvane::SettingsErrors(line.settings, line.typed, language);
  if (!errors.empty()) return ReportBadCommandLine(errors, language);
  if (NameTheSameFile(line)) {
    return ReportBadCommandLine(
        {morvane::Say(morvane::Message::usage_samples_same_file, language,
                      {morvane::ShownAsData(line.output), morvane::ShownAsData(line.samples)})},
        language);
  }
  try {
    const morvane::Canvas picture = morvane::RenderOscillogram(line.settings, line.marks);
    // Takes no settings: it works from the instrument state that RenderOscillogram has just set,
    // so it must come after it.
    const morvane::SweepSamples samples = morvane::DrawnSamples();
    // An empty sweep is a notice and not a failure: the outputs are still written and the status
    // stays 0.
    if (samples.times.empty()) {
      std::cerr << kProgram << ": "
                << morvane::Text(morvane::Message::render_trigger_waits, language) << "\n";
    }
    morvane::WriteOutputs(line, picture, samples, language);
  } catch (const morvane::DrawingFault& fault) {
    std::cerr << kProgram << ": " << morvane::CannotBeDrawnMessage(fault, language) << "\n";
    return kNotDrawnOrNotWritten;
  } catch (const morvane::ExportError& error) {
    std::cerr << kProgram << ": " << error.what() << "\n";
    return kNotDrawnOrNotWritten;
  }
  return kDrawnAndWritten;
}

}  // namespace

int main(int argc, char** argv) {
  // The system's reasons (a file that cannot be written) in the user's language, as the
  // program's own messages are; numbers are read and written the same whatever the locale.
  std::setlocale(LC_MESSAGES, "");
  return morvane::RunWithinLimits(kProgram, argc, argv, Run);
}
