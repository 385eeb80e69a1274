// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "exercises/exercise_kinds.h"
#include "exercises/exercise_texts.h"
#include "requests/request_rows.h"
#include "support/external_tool.h"
#include "support/file_bytes.h"
#include "support/lost_output.h"
#include "support/scratch_folder.h"
#include "support/signalled_pair.h"
#include "support/spawned_program.h"
#include "texts/texts.h"
#include "worksheet/expected_answers.h"
#include "worksheet/key_text.h"

namespace morvane {
namespace {

// Runs the worksheet program as a child process and checks what it leaves behind: exit codes,
// messages, file names, raw bytes, page text read by pdftotext and pictures pulled out by
// pdfimages. Tests write into a ScratchFolder and compare its contents with what the arguments
// call for. Several start from the worked key, which WriteAndReadKey turns into KeyExercise
// records; their commands are then rerun, their answers recomputed or matched with the compact
// key's table. Those records are expected variant by variant, with the kinds in order inside each
// variant, and the index arithmetic below rests on that.
constexpr const char* kSeed = "1700000000";
// Runs that pass no --kinds are expected to give one exercise of each of these kinds per variant,
// so the size of this list is the stride from one variant to the next in the key.
const std::vector<std::string> kAllKinds = {"period", "amplitude", "offset",
                                            "phase",  "duty",      "noise"};

// The separator goes in once some text has been gathered, so {"a", "b"} with "," gives "a,b" and
// an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& words, const char* separator) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : separator) + word;
  return joined;
}

SpawnedRun RunWorksheet(const std::vector<std::string>& arguments) {
  return RunSpawned(MORVANE_WORKSHEET_PROGRAM, arguments);
}

// Writes a set of one exercise a page with its worked key apart and gives the key as pdftotext
// reads it.
std::vector<KeyExercise> WriteAndReadKey(const ScratchFolder& folder,
                                         const std::vector<std::string>& options) {
  // The options are copied so that a caller can reuse its own list for a second run. The names
  // key.pdf and set.pdf are fixed here, and callers open both files again by those names.
  std::vector<std::string> arguments = options;
  arguments.insert(arguments.end(), {"--per-page", "1", "--key", (folder / "key.pdf").string(),
                                     "-o", (folder / "set.pdf").string()});
  const SpawnedRun run = RunWorksheet(arguments);
  // ASSERT macros return without a value and so cannot stand in a function that returns a vector.
  // After a failure the reading goes on, and the callers' own ASSERT on the key's size stops the
  // test.
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The final "-" makes pdftotext write to standard output instead of a file next to the PDF.
  const ToolResult text = RunTool(MORVANE_PDFTOTEXT, {(folder / "key.pdf").string(), "-"});
  EXPECT_EQ(text.exit_code, 0);
  return ReadKey(text.output);
}

// "T = 4 ± 0,2 ms ; f = 250 ± 13,9 Hz" as {"T = 4 ms", "f = 250 Hz"}: the ranges' answers.
std::vector<std::string> AcceptedValues(const std::string& accepted) {
  static const std::regex kRange("([^ ;]+) = (\\S+) \u00B1 [0-9.,]+( ?[^ ;]+)");
  std::vector<std::string> values;
  for (auto it = std::sregex_iterator(accepted.begin(), accepted.end(), kRange);
       it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1].str() + " = " + (*it)[2].str() + (*it)[3].str());
  return values;
}

// "T = 4 div × 1 ms/div = 4 ms" as "T = 4 ms"; a time shift without which channel leads, and
// with a hyphen-minus, as the ranges give it to copy.
std::vector<std::string> AnswerValues(const std::vector<std::string>& answers) {
  std::vector<std::string> values;
  for (std::string answer : answers) {
    answer = answer.substr(0, answer.find(" ; "));
    answer = answer.substr(0, answer.find(";"));
    std::string value = answer.substr(answer.rfind(" = ") + 3);
    if (value.starts_with("\u2212")) value.replace(0, 3, "-");
    values.push_back(answer.substr(0, answer.find(" = ")) + " = " + value);
  }
  return values;
}

TEST(WorksheetProgram, KeyAnswersAreTheReadingsOfTheirCommands) {
  struct Case {
    const char* name;
    std::vector<std::string> kinds;
    KeyLanguage language;
    const char* seed;
    std::size_t variants;
    std::vector<std::string> level = {};
  };
  const std::vector<std::string> kNamedKinds = {"ellipse", "rms", "rise", "trigger"};
  // Every readable exercise is checked in the library's tests; these go through the pages.
  const Case kCases[] = {
      {"every kind in French", kAllKinds, KeyLanguage::French, kSeed, 4},
      {"every kind in English", kAllKinds, KeyLanguage::English, "42", 4},
      {"the kinds drawn when named, a BTS's rungs, in French",
       kNamedKinds,
       KeyLanguage::French,
       kSeed,
       8,
       {"--level", "bts"}},
      {"the kinds drawn when named, in English", kNamedKinds, KeyLanguage::English, "42", 8},
      {"the trigger on seconde's whole divisions",
       {"trigger"},
       KeyLanguage::French,
       "7",
       12,
       {"--level", "seconde"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder folder;
    std::vector<std::string> options = {
        "--kinds",    Joined(c.kinds, ","),
        "--lang",     c.language == KeyLanguage::French ? "fr" : "en",
        "--seed",     c.seed,
        "--variants", std::to_string(c.variants)};
    options.insert(options.end(), c.level.begin(), c.level.end());
    const std::vector<KeyExercise> key = WriteAndReadKey(folder, options);
    ASSERT_EQ(key.size(), c.variants * c.kinds.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
      SCOPED_TRACE(Joined(key[i].command, " "));
      EXPECT_EQ(key[i].variant, static_cast<int>(i / c.kinds.size()) + 1);
      EXPECT_EQ(Joined(key[i].answers, "\n"),
                Joined(ExpectedAnswers(key[i].title, key[i].command, c.language), "\n"));
      EXPECT_EQ(AcceptedValues(key[i].accepted), AnswerValues(key[i].answers));
    }
  }
}

// A colleague reads the key's header as a sentence: which variants, and how to draw them again,
// the level and the tolerance as the program reads them.
TEST(WorksheetProgram, TheKeysHeaderSaysWhichVariantsAndHowToDrawThemAgain) {
  const struct {
    std::vector<std::string> options;
    const char* header;
  } kCases[] = {
      {{"--kinds", "phase", "--variants", "1"}, "Variante 1 ; la même série : --seed 7\n"},
      {{"--kinds", "phase", "--variants", "3"}, "Variantes 1 à 3 ; la même série : --seed 7\n"},
      {{"--variants", "3", "--level", "2de", "--tolerance", "0,50"},
       "Variantes 1 à 3 ; la même série : --seed 7 --level seconde --tolerance 0.5\n"},
  };
  for (const auto& [options, header] : kCases) {
    const ScratchFolder folder;
    const std::string key = (folder / "key.pdf").string();
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(),
                     {"--seed", "7", "--key", key, "-o", (folder / "set.pdf").string()});
    const SpawnedRun run = RunWorksheet(arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const ToolResult text = RunTool(MORVANE_PDFTOTEXT, {key, "-"});
    EXPECT_NE(text.output.find(header), std::string::npos) << text.output;
  }
}

// The options a bank says give its questions again do: the same bytes, a level and a tolerance
// among them.
TEST(WorksheetProgram, TheBanksOptionsGiveTheSameQuestionsAgain) {
  const ScratchFolder folder;
  const auto bank = [&folder](std::vector<std::string> options, const char* name) {
    options.insert(options.end(), {"--variants", "3", "-o", (folder / name).string()});
    const SpawnedRun run = RunWorksheet(options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return FileBytes(folder / name);
  };
  const std::vector<std::uint8_t> first =
      bank({"--seed", "7", "--level", "Première", "--tolerance", " 0,25"}, "first.xml");
  const std::string xml(first.begin(), first.end());
  const std::string said = "morvane-worksheet ; ";
  const std::size_t start = xml.find(said) + said.size();
  std::istringstream words(xml.substr(start, xml.find(" les redonne", start) - start));
  const std::vector<std::string> again{std::istream_iterator<std::string>(words), {}};
  EXPECT_EQ(Joined(again, " "), "--seed 7 --level premiere --tolerance 0.25");
  EXPECT_EQ(bank(again, "again.xml"), first);
}

TEST(WorksheetProgram, NoTwoVariantsShareTheAnswersOfAnExercise) {
  const ScratchFolder folder;
  const std::vector<KeyExercise> key =
      WriteAndReadKey(folder, {"--seed", kSeed, "--variants", "35"});
  // 35 variants of 6 kinds make 210 entries; the indexing below would run past the end of a
  // shorter key.
  ASSERT_EQ(key.size(), 35 * kAllKinds.size());
  for (std::size_t k = 0; k < kAllKinds.size(); ++k) {
    SCOPED_TRACE(kAllKinds[k]);
    std::set<std::vector<std::string>> answers;
    // Picks the same kind out of each variant: for k = 1 and v = 2 the index is 2 * 6 + 1 = 13,
    // the second exercise of variant 3. Equal answer lists collapse into one element of the set,
    // so a single repeat brings its size below 35.
    for (std::size_t v = 0; v < 35; ++v) answers.insert(key[v * kAllKinds.size() + k].answers);
    EXPECT_EQ(answers.size(), 35u);
  }
}

// PIL's reading: "FORMAT WIDTH HEIGHT MODE" and the RGB bytes.
std::string DecodedPixels(const std::filesystem::path& path) {
  const ToolResult pil = RunTool(MORVANE_PYTHON3, {MORVANE_READ_PIXELS, path.string()});
  EXPECT_EQ(pil.exit_code, 0) << path;
  return pil.output;
}

// "541x285", then the first differing pixel when the pixels differ.
std::string PictureDifference(const std::string& expected, const std::string& actual) {
  // Reads the header line alone. The format word is extracted just to reach the two numbers behind
  // it, so pictures stored in different formats can still compare equal.
  const auto size = [](const std::string& decoded) {
    std::istringstream header(decoded.substr(0, decoded.find('\n')));
    std::string format;
    int width = 0;
    int height = 0;
    header >> format >> width >> height;
    return std::pair{width, height};
  };
  const auto [width, height] = size(expected);
  // Sizes are settled first because the coordinates below are computed with the expected picture's
  // width and would mean nothing for another one.
  if (size(actual) != size(expected)) return "sizes differ";
  // Skips the header so that only pixel bytes are compared. Without a line break, npos + 1 wraps
  // to 0 and the whole string is taken.
  const std::string a = expected.substr(expected.find('\n') + 1);
  const std::string b = actual.substr(actual.find('\n') + 1);
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) {
      // Three bytes make a pixel, and pixels run row by row. In a picture 541 wide, byte 1630
      // belongs to pixel 543, which is reported as (2, 1): 543 % 541 = 2 across and 543 / 541 = 1
      // down.
      const std::size_t pixel = i / 3;
      return "first difference at (" + std::to_string(pixel % std::size_t(width)) + ", " +
             std::to_string(pixel / std::size_t(width)) + ")";
    }
  }
  // Reached when the shared length holds no difference. An empty result means equal pictures;
  // otherwise one side has bytes left over.
  return a.size() == b.size() ? "" : "lengths differ";
}

TEST(WorksheetProgram, PicturesAreWhatTheKeysCommandsDraw) {
  const ScratchFolder folder;
  const std::vector<KeyExercise> key =
      WriteAndReadKey(folder, {"--seed", kSeed, "--variants", "1"});
  ASSERT_EQ(key.size(), kAllKinds.size());
  // The same seed without --per-page must draw the same exercises in the default layout, so one
  // key serves to check the pictures of both files.
  const SpawnedRun compact =
      RunWorksheet({"--seed", kSeed, "--variants", "1", "-o", (folder / "compact.pdf").string()});
  ASSERT_EQ(compact.exit_code, 0) << compact.err;
  for (const char* sheets : {"set", "compact"}) {
    SCOPED_TRACE(sheets);
    // The last argument is the root of the output names, so each PDF's pictures get their own
    // prefix in the folder, "set" or "compact".
    const ToolResult extracted = RunTool(
        MORVANE_PDFIMAGES,
        {"-png", (folder / (std::string(sheets) + ".pdf")).string(), (folder / sheets).string()});
    ASSERT_EQ(extracted.exit_code, 0);
    for (std::size_t i = 0; i < key.size(); ++i) {
      SCOPED_TRACE(Joined(key[i].command, " "));
      // The first word of the printed command is the program's name; it is dropped because
      // RunSpawned takes the program separately.
      std::vector<std::string> arguments(key[i].command.begin() + 1, key[i].command.end());
      arguments.back() = (folder / arguments.back()).string();  // the -o picture, in the folder
      const SpawnedRun render = RunSpawned(MORVANE_RENDER_PROGRAM, arguments);
      ASSERT_EQ(render.exit_code, 0) << render.err;
      char name[32];
      // pdfimages numbers its files from zero with at least three digits, so the exercise at index
      // 4 is compared with set-004.png. This holds as long as the PDF carries one picture an
      // exercise, in the key's order.
      std::snprintf(name, sizeof name, "%s-%03zu.png", sheets, i);
      EXPECT_EQ(PictureDifference(DecodedPixels(arguments.back()), DecodedPixels(folder / name)),
                "");
    }
  }
}

TEST(WorksheetProgram, SameSeedSameBytesWhateverTheDate) {
  const ScratchFolder folder;
  // libfaketime comes before any other library, which AddressSanitizer's runtime would
  // refuse, and its clock upsets the leak checker's end-of-run pass (the other tests run the
  // same program with it); elsewhere the options are ignored.
  const char* sanitizer_options = std::getenv("ASAN_OPTIONS");
  const std::string asan_options =
      "ASAN_OPTIONS=" + std::string(sanitizer_options ? sanitizer_options : "") +
      ":verify_asan_link_order=0:detect_leaks=0";
  const auto write = [&](const char* date, const char* seed, const std::string& name) {
    const SpawnedRun run =
        RunSpawned("/usr/bin/env", {asan_options, "LD_PRELOAD=" MORVANE_LIBFAKETIME,
                                    "FAKETIME=@" + std::string(date), MORVANE_WORKSHEET_PROGRAM,
                                    "--kinds", "period,phase", "--seed", seed, "--variants", "3",
                                    "--class", "1re S2", "-o", (folder / name).string()});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return FileBytes(folder / name);
  };
  for (const std::string extension : {".pdf", ".xml", ".zip"}) {
    SCOPED_TRACE(extension);
    const std::vector<std::uint8_t> first = write("2024-09-02 08:00:00", kSeed, "a" + extension);
    EXPECT_EQ(write("2026-06-30 17:59:59", kSeed, "b" + extension), first);
    EXPECT_NE(write("2024-09-02 08:00:00", "1700000001", "c" + extension), first);
  }
}

// The left-to-right pages are the very bytes they were before right-to-left documents were
// added, with Debian 12's cairo 1.16 and fonts-dejavu-core 2.37: a set with its table key, and
// one of one exercise a page with its worked key apart.
TEST(WorksheetProgram, LeftToRightPagesKeepTheirBytes) {
  const ScratchFolder folder;
  const auto sha256 = [&](const std::string& name) {
    const ToolResult sum = RunTool("/usr/bin/sha256sum", {(folder / name).string()});
    EXPECT_EQ(sum.exit_code, 0);
    return sum.output.substr(0, 64);
  };
  SpawnedRun run =
      RunWorksheet({"--seed", kSeed, "--variants", "3", "--title", "Contrôle : oscilloscope",
                    "--class", "1re B", "-o", (folder / "set.pdf").string()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(sha256("set.pdf"), "006418c834e8fe041a4415818cddfa04eaddb8c7126d57b86b767c9df2d6a388");
  run = RunWorksheet({"--seed", "1700000001", "--variants", "2", "--per-page", "1", "--lang", "en",
                      "--title", "Test", "--class", "Year 11", "--key",
                      (folder / "key.pdf").string(), "-o", (folder / "sheets.pdf").string()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(sha256("sheets.pdf"),
            "89542abca3bb8f190b9154e94c55e32991f9b76733feb3ca60f2395943f71d9f");
  EXPECT_EQ(sha256("key.pdf"), "2edfbecbf8e7ccb0434a548c5e88cc31e6bc7d66767f3143645c13b72236a346");
}

TEST(WorksheetProgram, KeyFollowsTheStudentsPagesByDefault) {
  const ScratchFolder folder;
  const SpawnedRun run = RunWorksheet({"--kinds", "period,phase", "--variants", "4", "--seed",
                                       kSeed, "--lang", "en", "-o", (folder / "set.pdf").string()});
  // Two kinds for 4 variants make 8 exercises, so the sheets fill pages 1 to 4 and the key must
  // open page 5.
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string set = (folder / "set.pdf").string();
  // Two exercises share a page: a page a variant.
  const ToolResult students = RunTool(MORVANE_PDFTOTEXT, {"-l", "4", set, "-"});
  EXPECT_EQ(students.output.find("Answer key"), std::string::npos);
  EXPECT_EQ(std::count(students.output.begin(), students.output.end(), '\f'), 4);
  const ToolResult key = RunTool(MORVANE_PDFTOTEXT, {"-f", "5", set, "-"});
  EXPECT_TRUE(key.output.starts_with("Answer key: Reading oscillograms")) << key.output;
  // With no --key given, the key must be inside set.pdf and not in a second file.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"set.pdf"});
}

// What the key's table shows for variant 7, exercise 2: "7 2,5 ms 7,5 µs Voie 1 112,5°", the
// values the worked key ends its lines with.
std::string WorkedRow(int variant, const KeyExercise& worked, KeyLanguage language) {
  const bool french = language == KeyLanguage::French;
  std::string row = std::to_string(variant);
  for (const std::string& line : worked.answers) {
    // A worked line may hold several equals signs; the result stands after the last one. Each
    // answer must contain " = ", whose 3 characters are skipped.
    const std::string value = line.substr(line.rfind(" = ") + 3);
    // French puts a blank before the semicolon and English does not. What follows the semicolon
    // tells which channel leads; without a semicolon, substr gets npos and the whole value goes
    // into the row.
    const std::size_t semicolon = value.find(french ? " ; " : "; ");
    row += " " + value.substr(0, semicolon);
    if (semicolon != std::string::npos) {
      // The table has a short channel cell where the worked key has a phrase. Finding the words
      // for leading in that phrase gives channel 2, and their absence gives channel 1.
      const bool channel_2_leads = value.find(french ? "en avance" : "leads") != std::string::npos;
      row += std::string(french ? " Voie " : " Channel ") + (channel_2_leads ? "2" : "1");
    }
  }
  return row;
}

// pdftotext ends each page with a form feed.
int PageCount(const std::string& pdf) {
  const ToolResult text = RunTool(MORVANE_PDFTOTEXT, {pdf, "-"});
  return static_cast<int>(std::count(text.output.begin(), text.output.end(), '\f'));
}

// pdftotext's layout sometimes joins a number to its unit ("4V"): the blanks say nothing here.
std::string WithoutBlanks(std::string text) {
  // The text is taken by value, so the caller's string keeps its blanks.
  std::erase(text, ' ');
  return text;
}

// The compact key as its rows read, the blanks between cells made one: "exercise 2, variant 7"
// gives "7 2,5 ms 7,5 µs Voie 1 112,5°". Its tables stand in two columns; each is read apart.
std::map<std::pair<int, int>, std::string> TableRows(const std::string& pdf, int first_page) {
  // Keyed by exercise and then variant. A second row with the same pair replaces the first, so the
  // map's size counts distinct pairs.
  std::map<std::pair<int, int>, std::string> rows;
  // Declared outside the loops so that a table running on into the next column or page without a
  // new heading keeps its exercise number.
  int exercise = 0;
  const int pages = PageCount(pdf);
  for (int page = first_page; page <= pages; ++page) {
    // The two crops start at 0 and 297 points and are 298 wide, so they overlap by one point and
    // end at 595, the width of an A4 page. From y = 100 a height of 742 reaches 842, the foot of
    // the page, and leaves out the top.
    for (const char* left : {"0", "297"}) {
      const ToolResult text = RunTool(
          MORVANE_PDFTOTEXT, {"-layout", "-f", std::to_string(page), "-l", std::to_string(page),
                              "-x", left, "-y", "100", "-W", "298", "-H", "742", pdf, "-"});
      std::istringstream lines(text.output);
      for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        // A heading in either language sets the number for the rows that follow it.
        if (first == "Exercice" || first == "Exercise") {
          words >> exercise;
        } else if (!first.empty() && std::isdigit(static_cast<unsigned char>(first[0]))) {
          std::string row = first;
          for (std::string word; words >> word;) row += " " + word;
          // A row starting with "7" under exercise 2 is stored at {2, 7}. Reading word by word has
          // already reduced the layout's runs of blanks to one.
          rows[{exercise, std::stoi(first)}] = row;
        }
      }
    }
  }
  return rows;
}

// The compact key's table holds, for every variant, the answers that the worked key works out.
// A class of 32 with all six kinds takes a third of the pages it took at one exercise a page.
TEST(WorksheetProgram, CompactSetsKeyTableHoldsTheWorkedKeysAnswers) {
  const std::pair<KeyLanguage, int> kCases[] = {{KeyLanguage::French, 32},
                                                {KeyLanguage::English, 5}};
  for (const auto& [language, variants] : kCases) {
    const bool french = language == KeyLanguage::French;
    SCOPED_TRACE(french ? "fr" : "en");
    const ScratchFolder folder;
    const std::vector<std::string> options = {
        "--seed", kSeed, "--variants", std::to_string(variants), "--lang", french ? "fr" : "en"};
    const std::vector<KeyExercise> worked = WriteAndReadKey(folder, options);
    ASSERT_EQ(worked.size(), variants * kAllKinds.size());
    // Same seed and options, but without --per-page, so the exercises match while the layout
    // changes. The new file names leave set.pdf and key.pdf in place for the page counts at the
    // end.
    std::vector<std::string> compact = options;
    compact.insert(compact.end(), {"--key", (folder / "table.pdf").string(), "-o",
                                   (folder / "compact.pdf").string()});
    const SpawnedRun run = RunWorksheet(compact);
    ASSERT_EQ(run.exit_code, 0) << run.err;

    const std::map<std::pair<int, int>, std::string> rows =
        TableRows((folder / "table.pdf").string(), 1);
    // The loop below looks up just the expected rows; this equality also catches rows that should
    // not be there.
    EXPECT_EQ(rows.size(), worked.size());
    for (std::size_t i = 0; i < worked.size(); ++i) {
      // Index 13 gives variant 13 / 6 + 1 = 3 and exercise 13 % 6 + 1 = 2.
      const int variant = static_cast<int>(i / kAllKinds.size()) + 1;
      const int exercise = static_cast<int>(i % kAllKinds.size()) + 1;
      SCOPED_TRACE("exercise " + std::to_string(exercise));
      const auto row = rows.find({exercise, variant});
      ASSERT_NE(row, rows.end()) << "variant " << variant;
      EXPECT_EQ(WithoutBlanks(row->second), WithoutBlanks(WorkedRow(variant, worked[i], language)));
    }

    const auto pages = [&](const char* name) { return PageCount((folder / name).string()); };
    const auto before = pages("set.pdf") + pages("key.pdf");
    const auto after = pages("compact.pdf") + pages("table.pdf");
    // One exercise a page: 32 variants of 6 kinds must take 192 pages, which confirms the figure
    // that the compact set is measured against.
    EXPECT_EQ(pages("set.pdf"), variants * 6);
    // Multiplying avoids the rounding of an integer division by 3. Sheets and key are counted on
    // both sides.
    EXPECT_LE(after * 3, before) << after << " pages against " << before;
  }
}

TEST(WorksheetProgram, RefusesWhatItCannotMake) {
  struct Case {
    std::vector<std::string> arguments;
    int exit_code;
    std::string message;
  };
  const ScratchFolder folder;
  const std::string out = (folder / "set.pdf").string();
  const Case kCases[] = {
      {{"--kinds", "period", "--variants", "60", "--lang", "en", "-o", out},
       2,
       "--variants 60: \u201Cperiod\u201D gives only 45 exercises with different answers; ask "
       "for 45 or fewer."},
      {{"--kinds", "noise, period", "--variants", "100", "-o", out},
       2,
       "--variants 100 : « période » ne donne que 45 exercices aux réponses différentes ; "
       "demandez-en 45 au plus, ou retirez « période » des types."},
      {{"--kinds", "phase", "--variants", "0", "--lang", "en", "-o", out},
       2,
       "--variants 0: expected a whole number from 1 to 160"},
      {{"--lang", "nl", "-o", out},
       2,
       "--lang nl : langue inconnue ; les langues : fr, en, es, de, it, pt, ar, uk."},
      {{"-o", (folder / "set.png").string()}, 2, "name the file .pdf, .xml or .zip, or say which"},
      {{"--format", "moodle", "-o", out}, 2, "the name says pdf and --format another"},
      {{"--format", "word", "-o", out}, 2, "--format word: expected pdf, moodle, qti or scorm"},
      {{"--format", "qti", "-o", (folder / "bank.xml").string()},
       2,
       "the name says moodle and --format another"},
      {{"--format", "moodle", "-o", (folder / "bank.ZIP").string()},
       2,
       "the name says qti and --format another"},
      {{"--key", out, "-o", (folder / "bank.zip").string()}, 2, "a QTI package gives each answer"},
      {{"--per-page", "1", "-o", (folder / "bank.zip").string()}, 2, "a QTI package has no pages"},
      {{"--title", " ", "-o", (folder / "bank.zip").string()}, 2, "the test needs a title"},
      {{"--format", " Moodle\u00A0", "-o", out}, 2, "the name says pdf and --format another"},
      {{"--key", out, "-o", (folder / "bank.xml").string()}, 2, "leave out --key"},
      {{"--kinds", "period", "--variants", "60", "-o", (folder / "bank.xml").string()},
       2,
       "demandez-en 45 au plus."},
      {{"--title", " ", "-o", (folder / "bank.xml").string()}, 2, "category needs a name"},
      {{"--title", std::string(260, 'W'), "-o", (folder / "bank.xml").string()},
       2,
       "than the 255 characters Moodle keeps"},
      {{"--variants", "2"}, 2, "no output file"},
      {{"-o", out, "--bogus"}, 2, "unknown option '--bogus'"},
      {{"--title", "Contrôle\nn°2", "-o", out}, 2, "--title: expected text on one line"},
      {{"--title", "Contr\xEF\xBF\xBEle", "-o", out}, 2, "or noncharacters"},
      {{"--title", "\xEF\xB7\x90", "-o", out}, 2, "or noncharacters"},
      {{"--class", "4e B\xF4\x8F\xBF\xBF", "-o", out}, 2, "or noncharacters"},
      {{"--lang", std::string(1000, 'x'), "-o", out},
       2,
       "--lang " + std::string(59, 'x') + "\u2026 : langue inconnue"},
      {{"--title", std::string(90, 'W'), "-o", out}, 2, "do not fit on one line"},
      // Marks that would reorder the category's name and the page's header around them.
      {{"--title", "Contr\u00F4le \u202Eabc", "-o", (folder / "bank.xml").string()},
       2,
       "--title Contr\u00F4le \\u202eabc: the direction mark \\u202e would reorder the text"},
      {{"--class", "1re\u2067B", "-o", out}, 2, "the direction mark \\u2067 would reorder"},
      // A title that long is quoted cut short, as every value.
      {{"--title", std::string(100000, 'W'), "-o", (folder / "bank.xml").string()},
       2,
       "the category '" + std::string(59, 'W') + "\u2026' has a longer name"},
      {{"--title", "Physique 物理", "-o", out}, 2, "the pages' font has no '物'"},
      {{"--class", "1re 𝄞", "-o", out}, 2, "the pages' font has no '𝄞'"},
      {{"--class", "1re\U000E0041S", "-o", out}, 2, "the pages' font has no '\\U000e0041'"},
      {{"--per-page", "4", "-o", out}, 2, "--per-page 4: expected 1, 2 or 3"},
      {{"--per-page", "2", "-o", (folder / "bank.xml").string()}, 2, "a Moodle bank has no pages"},
      {{"--variants", "2", "-o", (folder / "missing" / "set.pdf").string()},
       1,
       "No such file or directory"},
      {{"--variants", "2", "-o", (folder / "missing" / "bank.xml").string()},
       1,
       "No such file or directory"},
      {{"--variants", "2", "-o", (folder / "missing" / "bank.zip").string()},
       1,
       "No such file or directory"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Joined(c.arguments, " "));
    const SpawnedRun run = RunWorksheet(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_LT(run.err.size(), 600u);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(folder.Names().empty());
  }
}

// The rows every front end reads alike (tests/requests/request_rows.json), through the
// program: a request it accepts gives a bank of the kinds read, in their order, each with its
// count of questions, in the language read; one it refuses says what the library's reader says.
TEST(WorksheetProgram, GivesEachRequestRowItsVerdict) {
  const ScratchFolder folder;
  const std::string bank = (folder / "bank.xml").string();
  for (const RequestRow& row : ReadRequestRows(MORVANE_REQUEST_ROWS)) {
    SCOPED_TRACE(row.name);
    // A bank takes no mastery score: the SCORM package's test reads the ones accepted.
    if (row.mastery && !row.refused) continue;
    std::vector<std::string> arguments;
    const struct {
      const char* option;
      const std::optional<std::string>& value;
    } kWords[] = {{"--kinds", row.kinds},     {"--variants", row.count},
                  {"--seed", row.seed},       {"--lang", row.lang},
                  {"--level", row.level},     {"--tolerance", row.tolerance},
                  {"--mastery", row.mastery}, {"--exercise", row.exercise},
                  {"--ask", row.ask},         {"--exercise-place", row.place}};
    for (const auto& word : kWords) {
      if (word.value) arguments.insert(arguments.end(), {word.option, *word.value});
    }
    arguments.insert(arguments.end(), {"-o", bank});
    const SpawnedRun run = RunWorksheet(arguments);
    if (row.refused) {
      EXPECT_EQ(run.exit_code, 2);
      EXPECT_NE(run.err.find(*row.refused), std::string::npos) << run.err;
      EXPECT_LT(run.err.size(), 500u) << run.err;
      EXPECT_TRUE(folder.Names().empty());
      continue;
    }
    if (run.exit_code != 0) {
      ADD_FAILURE() << run.err;
      continue;
    }
    const std::vector<std::uint8_t> bytes = FileBytes(bank);
    const std::string xml(bytes.begin(), bytes.end());
    const Language language = row.lang_read == "en" ? Language::en : Language::fr;
    const std::string top =
        "<text>$course$/top/" + std::string(Text(Message::sheet_default_title, language));
    // The own exercise's readings come first, each a category of its own, alone or before the
    // drawn kinds.
    std::string categories;
    for (const std::string& kind : row.asked_read.value_or(std::vector<std::string>())) {
      categories +=
          top + "/" +
          Say(Message::own_exercise_category, language, {KindTitle(*ParseKind(kind), language)}) +
          "</text>\n";
    }
    const bool drawn = row.place_read != "only";
    for (const std::string& kind : drawn ? *row.kinds_read : std::vector<std::string>())
      categories += top + "/" + KindTitle(*ParseKind(kind), language) + "</text>\n";
    const std::size_t exercises = row.asked_read.value_or(std::vector<std::string>()).size() +
                                  (drawn ? row.kinds_read->size() : 0);
    // A kind's category holds one category a reading; the kinds are the first level.
    std::string found;
    for (std::size_t at = xml.find(top + "/"); at != std::string::npos;
         at = xml.find(top + "/", at + 1)) {
      const std::string line = xml.substr(at, xml.find('\n', at) - at);
      if (line.find('/', top.size() + 1) == line.rfind("</text>") + 1) found += line + "\n";
    }
    EXPECT_EQ(found, categories);
    // Each variant's first reading: its idnumber ends in the reading's number, 1.
    std::size_t questions = 0;
    for (std::size_t at = xml.find("-1</idnumber>"); at != std::string::npos;
         at = xml.find("-1</idnumber>", at + 1))
      ++questions;
    EXPECT_EQ(questions, *row.count_read * exercises);
    // Each question's feedback states the tolerance it grades to.
    if (row.tolerance_read) {
      std::string ticks = *row.tolerance_read;
      std::replace(ticks.begin(), ticks.end(), '.', DecimalSeparator(language));
      const bool french = language == Language::fr;
      const std::string rule =
          *row.tolerance_read == "1"
              ? (french ? "acceptée à une petite graduation près"
                        : "accepted to within one small tick of the graticule")
              : (french ? "acceptée à " + ticks + " petite graduation près"
                        : "accepted to within " + ticks + " of a small tick of the graticule");
      EXPECT_NE(xml.find(rule), std::string::npos) << rule;
    }
    std::filesystem::remove(bank);
  }
}

// The sheets and the key go together: a key without its sheets would be handed out alone.
TEST(WorksheetProgram, TheSheetsAndTheKeyAreWrittenBothOrNeither) {
  const ScratchFolder folder;
  // A directory standing at the sheets' name makes writing them fail whatever the user's rights,
  // while the key's own path stays writable.
  std::filesystem::create_directory(folder / "set.pdf");
  const std::string key = (folder / "key.pdf").string();
  // The order matters: the first pass needs a folder without a key, and the second puts one there.
  for (const bool key_before : {false, true}) {
    SCOPED_TRACE(key_before ? "over an older key" : "a new key");
    // The temporary stream is destroyed at the end of the statement, so the old key is flushed and
    // closed before the program runs.
    if (key_before) std::ofstream(key) << "the key before";
    const SpawnedRun run =
        RunWorksheet({"--variants", "2", "--key", key, "-o", (folder / "set.pdf").string()});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err,
              "morvane-worksheet: " + (folder / "set.pdf").string() + ": Is a directory\n");
    // A failed run must give back the older key byte for byte, not merely leave some file under
    // its name.
    if (key_before) {
      const std::vector<std::uint8_t> bytes = FileBytes(key);
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "the key before");
    }
    // The exact set of names also rules out a temporary file left behind by the failed run.
    const std::set<std::string> names =
        key_before ? std::set<std::string>{"key.pdf", "set.pdf"} : std::set<std::string>{"set.pdf"};
    EXPECT_EQ(folder.Names(), names);
  }
}

// However the two names are written, one file cannot hold both.
TEST(WorksheetProgram, TheKeyAndTheSheetsCannotBeOneFile) {
  const ScratchFolder folder;
  // The current directory belongs to the whole process, so it is remembered here and put back at
  // the end for the tests that follow. The loop uses EXPECT, which does not return early, so a
  // failed check still reaches that last line.
  const std::filesystem::path working = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  // Needed for "sub/../s.pdf" to name a path that resolves.
  std::filesystem::create_directory("sub");
  // The link points to a file that does not exist yet. The program therefore has to recognise the
  // shared target before either file is there to be compared.
  std::filesystem::create_symlink("s.pdf", "link.pdf");
  const std::string absolute = (folder / "s.pdf").string();
  const std::vector<std::string> kKeys = {"s.pdf",
                                          "./s.pdf",
                                          absolute,
                                          "sub/../s.pdf",
                                          "../" + folder.Path().filename().string() + "/s.pdf",
                                          "link.pdf"};
  for (const std::string& key : kKeys) {
    SCOPED_TRACE(key);
    const SpawnedRun run = RunWorksheet({"--variants", "2", "--key", key, "-o", "s.pdf"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "morvane-worksheet: --key " + key +
                           " and -o s.pdf name the same file: the key needs a file of its own\n"
                           "Try 'morvane-worksheet --help' for more information.\n");
    // No s.pdf may appear: the refusal has to come before anything is written, and the link must
    // still be there.
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.pdf", "sub"}));
  }
  std::filesystem::current_path(working);
}

// Past `ulimit -f` the write fails with its reason and leaves nothing behind.
TEST(WorksheetProgram, TheFileSizeLimitIsAWriteFailure) {
  const ScratchFolder folder;
  const std::string set = (folder / "set.pdf").string();
  const SpawnedRun run =
      RunSpawnedUnderLimit("-f 1", MORVANE_WORKSHEET_PROGRAM, {"--variants", "2", "-o", set});
  EXPECT_EQ(run.exit_code, 1);
  // fontconfig may say first that it could not write its cache under the same limit.
  EXPECT_TRUE(run.err.ends_with("\nmorvane-worksheet: " + set + ": File too large\n") ||
              run.err == "morvane-worksheet: " + set + ": File too large\n")
      << run.err;
  // A file cut off by the limit must be removed, under its final name or any other.
  EXPECT_TRUE(folder.Names().empty());
}

// Whatever the program prints, lost on the way, fails the run with a message.
TEST(WorksheetProgram, StandardOutputThatLosesAWriteFailsTheRun) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    ExpectLostOutputFailsTheRun(MORVANE_WORKSHEET_PROGRAM, "morvane-worksheet", {option});
  }
}

const PairWriter kSheetsAndKey{MORVANE_WORKSHEET_PROGRAM,
                               [](const std::filesystem::path& folder, int seed) {
                                 return std::vector<std::string>{
                                     "--seed",     std::to_string(seed),
                                     "--variants", "1",
                                     "--kinds",    "period",
                                     "--key",      (folder / "key.pdf").string(),
                                     "-o",         (folder / "set.pdf").string()};
                               },
                               "set.pdf", "key.pdf"};

TEST(WorksheetProgram, AnEndingSignalLeavesTheOldPairOrTheNewOne) {
  ExpectEndingSignalsLeaveTheOldPairOrTheNew(kSheetsAndKey);
}

TEST(WorksheetProgram, KillsAtAnyMomentLeaveOneRunsWholePair) {
  ExpectKillsLeaveOneRunsWholePair(kSheetsAndKey, 100);
}

// Every limit from where the program starts to where it writes: each run writes its files or
// says it ran out of memory, and none ends by a signal (cairo 1.16 crashed inside a page that ran
// out of memory, or on destroying its pictures after).
TEST(WorksheetProgram, OutOfMemoryIsAMessageNeverACrash) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any of these limits";
#endif
  const ScratchFolder folder;
  int out_of_memory = 0;
  int written = 0;
  // From the least address space the program's libraries load in (HarfBuzz brings GLib and
  // graphite2 along, some 2 MB), where its own allocations start to fail.
  for (int kib = 19500; kib <= 60000; kib += 500) {
    SCOPED_TRACE(kib);
    const SpawnedRun run =
        RunSpawnedUnderLimit("-v " + std::to_string(kib), MORVANE_WORKSHEET_PROGRAM,
                             {"--variants", "3", "--kinds", "period,noise", "--key",
                              (folder / "key.pdf").string(), "-o", (folder / "set.pdf").string()});
    // The dynamic loader's own failure, before the program runs: 127, whatever it says.
    if (run.exit_code == 127) continue;
    if (run.exit_code == 1) {
      // fontconfig may have had its say before.
      EXPECT_TRUE(run.err.ends_with("morvane-worksheet: out of memory\n")) << run.err;
      ++out_of_memory;
    } else {
      EXPECT_EQ(run.exit_code, 0) << run.err;
      ++written;
    }
  }
  EXPECT_GT(out_of_memory, 0);
  EXPECT_GT(written, 0);
}

}  // namespace
}  // namespace morvane
