// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/external_tool.h"
#include "support/scratch_folder.h"
#include "support/spawned_program.h"
#include "worksheet/scorm_package.h"

namespace morvane {
namespace {

// A site of the page's files, each holding its own name: the package must carry them as they are.
void WriteSite(const ScratchFolder& folder) {
  std::filesystem::create_directory(folder / "site");
  for (const std::string_view name : kScormPageFiles)
    std::ofstream(folder / "site" / std::string(name), std::ios::binary) << name << "\n";
}

// The package read back by a checker of ours against SCORM 1.2's packaging rules
// (check_scorm_package.py): one SCO launched with the request's words, every file listed and
// the site's, the mastery score where the teacher gives one.
TEST(WorksheetScormPackage, ReadsBackAsAPlatformImportsIt) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> checks;
  };
  const Case kCases[] = {
      {"a mastery score, a level and a tolerance, French",
       {"--kinds", "période,phase", "--variants", "12", "--seed", "42", "--level", "1re",
        "--tolerance", "0,5", "--mastery", "80 %", "--class", "1re S2"},
       {"--mastery", "80", "--launch", "scorm=1", "--launch", "kinds=period,phase", "--launch",
        "n=12", "--launch", "seed=42", "--launch", "lang=fr", "--launch", "level=premiere",
        "--launch", "tolerance=0.5"}},
      {"no mastery score, English, the practice page's usual length, a title with XML's marks",
       {"--seed", "1700000000", "--lang", "en", "--title", "TP 3/4 & <mesures> \"]]>"},
       {"--launch", "n=10", "--launch", "lang=en", "--launch", "tolerance=1", "--launch",
        "kinds=period,amplitude,offset,phase,duty,noise"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder folder;
    WriteSite(folder);
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"--format", "scorm", "--site", (folder / "site").string(),
                                       "-o", (folder / "serie.zip").string()});
    const SpawnedRun run = RunSpawned(MORVANE_WORKSHEET_PROGRAM, arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::vector<std::string> check = {MORVANE_CHECK_SCORM_PACKAGE, (folder / "serie.zip").string(),
                                      "--site", (folder / "site").string()};
    check.insert(check.end(), c.checks.begin(), c.checks.end());
    const ToolResult result = RunTool(MORVANE_PYTHON3, check);
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_NE(result.output.find("1 files checked, 0 problems"), std::string::npos)
        << result.output;
  }
}

// What the package cannot be made without, and the words only it takes.
TEST(WorksheetScormPackage, RefusesWhatItCannotHold) {
  const ScratchFolder folder;
  WriteSite(folder);
  const std::string site = (folder / "site").string();
  const std::string zip = (folder / "serie.zip").string();
  std::filesystem::remove(folder / "site" / "morvane-practice.html");
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } kCases[] = {
      {{"--format", "scorm", "-o", zip}, "--format scorm: give --site FOLDER"},
      {{"--format", "scorm", "--site", site, "-o", zip}, "no morvane-practice.html in it"},
      {{"--format", "scorm", "--site", site, "--kinds", "phase", "--variants", "60", "--lang", "en",
        "-o", zip},
       "--variants 60: expected a whole number from 1 to 50"},
      {{"--format", "scorm", "--site", site, "--mastery", "120", "-o", zip},
       "--mastery 120 : il faut un pourcentage entier de 0 à 100"},
      {{"--mastery", "80", "-o", zip}, "--mastery: only a SCORM package reports a score"},
      {{"--site", site, "-o", (folder / "set.pdf").string()}, "--site: only a SCORM package"},
      {{"--format", "scorm", "-o", (folder / "bank.xml").string()},
       "the name says moodle and --format another"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    const SpawnedRun run = RunSpawned(MORVANE_WORKSHEET_PROGRAM, c.arguments);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_EQ(folder.Names(), std::set<std::string>{"site"});
}

}  // namespace
}  // namespace morvane
