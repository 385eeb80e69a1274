// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/external_tool.h"
#include "support/scratch_folder.h"
#include "support/spawned_program.h"

namespace morvane {
namespace {

// Two channels a quarter of a period apart, every reading on the graticule.
constexpr const char* kOwnPicture =
    "--ch1 sine,f=500Hz,vpp=2V,gain=500mV --ch2 sine,f=500Hz,vpp=2V,phase=90°,gain=1V "
    "--timebase 500us";

// A whole class set's bank, French and English, read back by a checker of its own
// (check_question_bank.py), which knows Moodle's importer, works every answer out again from the
// picture's command, and grades what students type by Moodle's own rules of the numerical
// question (moodle_numerical.py). A BTS's every rung, from nanoseconds and microvolts to
// hundreds of seconds and volts, and a tolerance of less than a tick, too.
TEST(QuestionBank, ReadsBackAsMoodleImportsIt) {
  struct Case {
    const char* name;
    std::vector<std::string> options;  // all but the output
    std::string output;
    const char* language;
    const char* category;
    const char* variants = "30";
    const char* ticks = "1";
    const char* checked = "6 kinds of 30 variants checked, 0 problems";
  };
  const Case kCases[] = {
      {"every kind in French, with the class",
       {"--variants", "30", "--seed", "1700000000", "--class", "1re S2"},
       "bank.xml",
       "fr",
       "$course$/top/Lecture d'oscillogrammes \u2014 1re S2"},
      {"every kind in English, a title with XML's and a path's marks, a name without extension",
       {"--variants", "30", "--seed", "42", "--lang", "en", "--title", "TP 3/4 & <mesures> ]]> /",
        "--format", "moodle"},
       "bank",
       "en",
       "$course$/top/TP 3//4 & <mesures> ]]> // "},
      {"a BTS's rungs, a quarter of a tick",
       {"--variants", "30", "--seed", "7", "--level", "bts", "--tolerance", "0.25", "--lang", "en"},
       "bank.xml",
       "en",
       "$course$/top/Reading oscillograms",
       "30",
       "1/4"},
      {"Seconde's whole divisions, half a tick",
       {"--variants", "10", "--seed", "7", "--level", "seconde", "--tolerance", "0,5"},
       "bank.xml",
       "fr",
       "$course$/top/Lecture d'oscillogrammes",
       "10",
       "1/2",
       "3 kinds of 10 variants checked, 0 problems"},
      {"a teacher's own picture first, its kinds also drawn after it",
       {"--variants", "3", "--seed", "42", "--exercise", kOwnPicture, "--ask",
        "period,amplitude,phase", "--exercise-place", "first", "--kinds", "duty,phase"},
       "bank.xml",
       "fr",
       "$course$/top/Lecture d'oscillogrammes",
       "3",
       "1",
       "5 kinds of 3 variants checked, 0 problems"},
      {"the kinds drawn only when named, a BTS's rungs, in French",
       {"--variants", "30", "--seed", "42", "--level", "bts", "--kinds", "ellipse,rms,rise"},
       "bank.xml",
       "fr",
       "$course$/top/Lecture d'oscillogrammes",
       "30",
       "1",
       "3 kinds of 30 variants checked, 0 problems"},
      {"the ellipse and the RMS value in première, in English, half a tick",
       {"--variants", "20", "--seed", "3", "--level", "premiere", "--kinds", "rms,ellipse",
        "--tolerance", "0.5", "--lang", "en"},
       "bank.xml",
       "en",
       "$course$/top/Reading oscillograms",
       "20",
       "1/2",
       "2 kinds of 20 variants checked, 0 problems"},
      {"the trigger on seconde's whole divisions, in French",
       {"--variants", "15", "--seed", "42", "--level", "seconde", "--kinds", "trigger"},
       "bank.xml",
       "fr",
       "$course$/top/Lecture d'oscillogrammes",
       "15",
       "1",
       "1 kinds of 15 variants checked, 0 problems"},
      {"the trigger and the phase shift at a BTS's rungs, in English",
       {"--variants", "25", "--seed", "9", "--level", "bts", "--kinds", "trigger,phase", "--lang",
        "en"},
       "bank.xml",
       "en",
       "$course$/top/Reading oscillograms",
       "25",
       "1",
       "2 kinds of 25 variants checked, 0 problems"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder folder;
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"-o", (folder / c.output).string()});
    const SpawnedRun run = RunSpawned(MORVANE_WORKSHEET_PROGRAM, arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(folder.Names(), std::set<std::string>{c.output});
    const ToolResult check =
        RunTool(MORVANE_PYTHON3, {MORVANE_CHECK_QUESTION_BANK, (folder / c.output).string(),
                                  MORVANE_RENDER_PROGRAM, "--lang", c.language, "--variants",
                                  c.variants, "--category", c.category, "--ticks", c.ticks});
    EXPECT_EQ(check.exit_code, 0) << check.output;
    EXPECT_NE(check.output.find(c.checked), std::string::npos) << check.output;
  }
}

// The same request as a QTI package and as a Moodle bank, read back side by side by a checker of
// its own (check_qti_package.py), which holds the package to the rules of IMS's schemas it relies
// on, runs each item's processing, and finds every question of the bank among the items with
// the same answer, tolerance, score and picture.
TEST(WorksheetQtiPackage, HoldsTheBanksQuestionsAsItems) {
  struct Case {
    const char* name;
    std::vector<std::string> options;  // the package's and the bank's, but the output
    std::string output;
    std::vector<std::string> format;  // the package's alone
    const char* language;
    const char* checked = "480 items checked, 0 problems";
  };
  const Case kCases[] = {
      {"every kind in French, with the class",
       {"--variants", "30", "--seed", "1700000000", "--class", "1re S2"},
       "bank.zip",
       {},
       "fr"},
      {"every kind in English, a title with XML's marks, a name without extension",
       {"--variants", "30", "--seed", "42", "--lang", "en", "--title", "TP 3/4 & <mesures> ]]>"},
       "package",
       {"--format", "qti"},
       "en"},
      {"a teacher's own picture alone, in English",
       {"--variants", "4", "--seed", "42", "--lang", "en", "--exercise", kOwnPicture, "--ask",
        "phase,frequency"},
       "own.zip",
       {},
       "en",
       "24 items checked, 0 problems"},
      {"the kinds drawn only when named, a BTS's rungs",
       {"--variants", "30", "--seed", "42", "--level", "bts", "--kinds", "ellipse,rms,rise"},
       "package.zip",
       {},
       "fr",
       "210 items checked, 0 problems"},
      {"the trigger beside the phase shift, in English",
       {"--variants", "20", "--seed", "42", "--kinds", "trigger,phase", "--lang", "en"},
       "package.zip",
       {},
       "en",
       "120 items checked, 0 problems"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder folder;
    std::vector<std::string> package = c.options;
    package.insert(package.end(), c.format.begin(), c.format.end());
    package.insert(package.end(), {"-o", (folder / c.output).string()});
    std::vector<std::string> bank = c.options;
    bank.insert(bank.end(), {"-o", (folder / "bank.xml").string()});
    for (const std::vector<std::string>& arguments : {package, bank}) {
      const SpawnedRun run = RunSpawned(MORVANE_WORKSHEET_PROGRAM, arguments);
      ASSERT_EQ(run.exit_code, 0) << run.err;
    }
    EXPECT_EQ(folder.Names(), (std::set<std::string>{c.output, "bank.xml"}));
    const ToolResult check =
        RunTool(MORVANE_PYTHON3, {MORVANE_CHECK_QTI_PACKAGE, (folder / c.output).string(),
                                  (folder / "bank.xml").string(), "--lang", c.language});
    EXPECT_EQ(check.exit_code, 0) << check.output;
    EXPECT_NE(check.output.find(c.checked), std::string::npos) << check.output;
  }
}

}  // namespace
}  // namespace morvane
