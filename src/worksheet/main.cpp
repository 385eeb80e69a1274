// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_error.h"
#include "export/final_file.h"
#include "export/replace_file.h"
#include "model/program_limits.h"
#include "model/standard_streams.h"
#include "settings/render_oscillogram.h"
#include "settings/usage_error.h"
#include "texts/locale_language.h"
#include "worksheet/pdf_document.h"
#include "worksheet/qti_package.h"
#include "worksheet/question_bank.h"
#include "worksheet/scorm_package.h"
#include "worksheet/site_files.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_options.h"
#include "worksheet/worksheet_refusals.h"
#include "worksheet/worksheet_usage.h"

namespace {

// Runs the command line of morvane-worksheet: main sets the message locale and hands Run to
// RunWithinLimits. Run parses the arguments, answers help and version at once, refuses a key that
// would share the sheets' file, and leaves the rest to Write, which makes the output in the format
// asked for. Failures travel up as exceptions, and Run turns the kinds it knows into a message on
// standard error and an exit code.
constexpr int kWritten = 0;
constexpr int kNotMadeOrNotWritten = 1;
// Covers refusals found after parsing too: the same file given twice, or a usage error thrown by
// Write.
constexpr int kBadCommandLine = 2;

constexpr const char* kProgram = "morvane-worksheet";

int ReportBadCommandLine(const std::string& error, morvane::Language language) {
  std::cerr << kProgram << ": " << error << "\n";
  std::cerr << morvane::Say(morvane::Message::usage_try_help, language, {kProgram}) << "\n";
  return kBadCommandLine;
}

// The sheets and the key are written both or neither.
int Write(const morvane::WorksheetOptions& options) {
  if (options.format == morvane::WorksheetFormat::Moodle) {
    // The bank is complete before ReplaceFile is called, so a failure while making it leaves the
    // output as it was. The other single-file formats work alike.
    morvane::ReplaceFile(options.output, morvane::MakeQuestionBank(options.request));
    return kWritten;
  }
  if (options.format == morvane::WorksheetFormat::Scorm) {
    // Checked before any site file is read; Run catches this error and reports it as a bad command
    // line.
    if (options.site.empty()) {
      throw morvane::UsageError(morvane::Message::usage_scorm_needs_site);
    }
    morvane::ReplaceFile(
        options.output,
        morvane::MakeScormPackage(options.request, morvane::ReadSiteFiles(options.site)));
    return kWritten;
  }
  if (options.format == morvane::WorksheetFormat::Qti) {
    morvane::ReplaceFile(options.output, morvane::MakeQtiPackage(options.request));
    return kWritten;
  }
  const morvane::WorksheetFiles files =
      morvane::MakeWorksheet(options.request, !options.key_output.empty());
  // Both files are staged before the one Commit, so a failure to stage the key comes before the
  // sheets are committed.
  morvane::StagedFiles staged;
  staged.Stage(options.output, files.sheets);
  if (!options.key_output.empty()) staged.Stage(options.key_output, files.key);
  staged.Commit();
  return kWritten;
}

int Run(const std::vector<std::string_view>& arguments) {
  // Found before parsing, so that a parsing error can already be told in the user's language.
  const morvane::Language language = morvane::LanguageOfEnvironment();
  morvane::WorksheetOptions options;
  try {
    options = morvane::ParseWorksheetOptions(arguments, std::time(nullptr));
  } catch (const morvane::UsageError& error) {
    return ReportBadCommandLine(error.Said(language), language);
  }
  if (options.action == morvane::WorksheetAction::ShowHelp) {
    morvane::WriteStandardOutput(morvane::WorksheetHelpText(language));
    return kWritten;
  }
  if (options.action == morvane::WorksheetAction::ShowVersion) {
    morvane::WriteStandardOutput(morvane::WorksheetVersionText());
    return kWritten;
  }
  // Tested before anything is made, since one of the two would otherwise take the other's place.
  if (!options.key_output.empty() && morvane::SameFile(options.key_output, options.output)) {
    return ReportBadCommandLine(
        morvane::Say(morvane::SameFileRefusal(options.key_output, options.output), language),
        language);
  }
  try {
    return Write(options);
  } catch (const morvane::UsageError& error) {
    return ReportBadCommandLine(error.Said(language), language);
  } catch (const morvane::DocumentError& error) {
    std::cerr << kProgram << ": " << error.what() << "\n";
  } catch (const morvane::DrawingFault& fault) {
    std::cerr << kProgram << ": "
              << morvane::Say(morvane::Message::worksheet_cannot_draw, language, {fault.what()})
              << "\n";
  } catch (const morvane::ExportError& error) {
    std::cerr << kProgram << ": " << error.what() << "\n";
  }
  // Reached only from the handlers above that print without returning. Other exceptions, such as
  // std::bad_alloc, leave Run for its caller.
  return kNotMadeOrNotWritten;
}

}  // namespace

int main(int argc, char** argv) {
  // The system's reasons (a file that cannot be written) in the user's language, as the
  // program's own messages are; numbers are read and written the same whatever the locale.
  std::setlocale(LC_MESSAGES, "");
  return morvane::RunWithinLimits(kProgram, argc, argv, Run);
}
