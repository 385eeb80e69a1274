// SPDX-License-Identifier: GPL-3.0-or-later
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

constexpr int kWritten = 0;
constexpr int kNotMadeOrNotWritten = 1;
constexpr int kBadCommandLine = 2;

constexpr const char* kProgram = "morvane-worksheet";

int ReportBadCommandLine(const std::string& error) {
  std::cerr << kProgram << ": " << error << "\n";
  std::cerr << "Try '" << kProgram << " --help' for more information.\n";
  return kBadCommandLine;
}

// The sheets and the key are written both or neither.
int Write(const morvane::WorksheetOptions& options) {
  if (options.format == morvane::WorksheetFormat::Moodle) {
    morvane::ReplaceFile(options.output, morvane::MakeQuestionBank(options.request));
    return kWritten;
  }
  if (options.format == morvane::WorksheetFormat::Scorm) {
    if (options.site.empty()) {
      throw morvane::UsageError(
          "--format scorm: give --site FOLDER, the practice page as make web"
          " builds it (build/web)");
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
  morvane::StagedFiles staged;
  staged.Stage(options.output, files.sheets);
  if (!options.key_output.empty()) staged.Stage(options.key_output, files.key);
  staged.Commit();
  return kWritten;
}

int Run(const std::vector<std::string_view>& arguments) {
  morvane::WorksheetOptions options;
  try {
    options = morvane::ParseWorksheetOptions(arguments, std::time(nullptr));
  } catch (const morvane::UsageError& error) {
    return ReportBadCommandLine(error.what());
  }
  if (options.action == morvane::WorksheetAction::ShowHelp) {
    morvane::WriteStandardOutput(morvane::WorksheetHelpText());
    return kWritten;
  }
  if (options.action == morvane::WorksheetAction::ShowVersion) {
    morvane::WriteStandardOutput(morvane::WorksheetVersionText());
    return kWritten;
  }
  if (!options.key_output.empty() && morvane::SameFile(options.key_output, options.output)) {
    return ReportBadCommandLine(morvane::SameFileMessage(options.key_output, options.output));
  }
  try {
    return Write(options);
  } catch (const morvane::UsageError& error) {
    return ReportBadCommandLine(error.what());
  } catch (const morvane::DocumentError& error) {
    std::cerr << kProgram << ": " << error.what() << "\n";
  } catch (const morvane::DrawingFault& fault) {
    std::cerr << kProgram << ": an oscillogram cannot be drawn (" << fault.what() << ")\n";
  } catch (const morvane::ExportError& error) {
    std::cerr << kProgram << ": " << error.what() << "\n";
  }
  return kNotMadeOrNotWritten;
}

}  // namespace

int main(int argc, char** argv) { return morvane::RunWithinLimits(kProgram, argc, argv, Run); }
