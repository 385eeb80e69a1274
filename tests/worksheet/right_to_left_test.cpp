// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/external_tool.h"
#include "support/scratch_folder.h"
#include "worksheet/bidi_runs.h"
#include "worksheet/page_layout.h"
#include "worksheet/pdf_document.h"
#include "worksheet/shaped_run.h"
#include "worksheet/worksheet.h"

namespace morvane {
namespace {

// A value put into a catalogue's sentence, as the worksheet's texts will be.
std::string Substituted(std::string sentence, const std::string& value) {
  return sentence.replace(sentence.find("{}"), 2, value);
}

struct ShownRun {
  std::string text;
  bool right_to_left;
  bool operator==(const ShownRun&) const = default;
};

void PrintTo(const ShownRun& run, std::ostream* out) {
  *out << (run.right_to_left ? "RTL \"" : "LTR \"") << run.text << "\"";
}

std::vector<ShownRun> RunsOf(const std::string& line, TextDirection paragraph) {
  std::vector<ShownRun> runs;
  for (const BidiRun& run : VisualRuns(line, paragraph)) {
    runs.push_back({line.substr(run.begin, run.end - run.begin), run.right_to_left});
  }
  return runs;
}

constexpr bool R = true;
constexpr bool L = false;

// Each line's runs from left to right, as they are shown.
TEST(WorksheetRightToLeftLines, NumbersAndUnitsReadLeftToRightInsideTheLine) {
  const struct {
    const char* name;
    std::string line;
    std::vector<ShownRun> runs;
  } cases[] = {
      {"Arabic alone", "قس الدور والتردد", {{"قس الدور والتردد", R}}},
      {"a quantity at the end", "الدور T = 2,5 ms", {{"T = 2,5 ms", L}, {"الدور ", R}}},
      // The algorithm alone shows "ms 2,5": a number's blank before its unit is neutral.
      {"a value inside the sentence",
       "الدور 2,5 ms تقريبا",
       {{" تقريبا", R}, {"2,5 ms", L}, {"الدور ", R}}},
      {"a substituted worked answer",
       Substituted("الدور: {}، أي الدور.", "4 div × 1 ms/div = 4 ms"),
       {{"، أي الدور.", R}, {"4 div × 1 ms/div = 4 ms", L}, {"الدور: ", R}}},
      {"a sign before the number", "الإزاحة −1,5 V", {{"−1,5 V", L}, {"الإزاحة ", R}}},
      {"Arabic-Indic digits", "الدور ٢٫٥ ms", {{"٢٫٥ ms", L}, {"الدور ", R}}},
      // The brackets take the sentence's direction, and so are mirrored when drawn.
      {"brackets round a symbol",
       "الدور (T) بالثانية",
       {{") بالثانية", R}, {"T", L}, {"الدور (", R}}},
      {"brackets round a value",
       "الدور (2,5 ms) تقريبا",
       {{") تقريبا", R}, {"2,5 ms", L}, {"الدور (", R}}},
      {"a Latin word", "افتح Morvane ثم", {{" ثم", R}, {"Morvane", L}, {"افتح ", R}}},
      // The Arabic comma belongs to the sentence: the list reads from the right.
      {"a list of numbers",
       "القيم 1، 2، 3",
       {{"3", L}, {"، ", R}, {"2", L}, {"، ", R}, {"1", L}, {"القيم ", R}}},
      {"no Arabic at all", "Voie 1 : 2 V/div", {{"Voie 1 : 2 V/div", L}}},
      {"nothing", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunsOf(c.line, TextDirection::RightToLeft), c.runs);
  }
}

TEST(WorksheetRightToLeftLines, ALeftToRightParagraphKeepsItsOrder) {
  EXPECT_EQ(RunsOf("morvane-render --ch1 sine,1000 \\", TextDirection::LeftToRight),
            (std::vector<ShownRun>{{"morvane-render --ch1 sine,1000 \\", L}}));
  // A number after an Arabic word belongs to it, as the algorithm has it.
  EXPECT_EQ(RunsOf("Titre : اختبار 2", TextDirection::LeftToRight),
            (std::vector<ShownRun>{{"Titre : ", L}, {"2", L}, {"اختبار ", R}}));
}

const FontData kSans{
    .file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", .bytes = {}, .index = 0};

ShapedRun Shaped(const ShapingFont& font, const std::string& text, bool right_to_left) {
  return ShapedRun(font, text, {0, text.size(), right_to_left}, 10);
}

unsigned long GlyphOf(const ShapingFont& font, const std::string& character) {
  return Shaped(font, character, L).glyphs.at(0).index;
}

TEST(WorksheetShaping, ArabicLettersJoin) {
  const ShapingFont font(kSans);
  const unsigned long alone = GlyphOf(font, "ب");
  const ShapedRun beh = Shaped(font, "ببب", R);
  ASSERT_EQ(beh.glyphs.size(), 3u);
  // From the left: the final form, the medial, the initial; none of them the letter alone.
  for (const ShapedGlyph& glyph : beh.glyphs) EXPECT_NE(glyph.index, alone);
  EXPECT_NE(beh.glyphs[0].index, beh.glyphs[1].index);
  EXPECT_NE(beh.glyphs[1].index, beh.glyphs[2].index);
  EXPECT_LT(beh.glyphs[0].x, beh.glyphs[1].x);
  EXPECT_LT(beh.glyphs[1].x, beh.glyphs[2].x);
  EXPECT_EQ(beh.clusters, (std::vector<GlyphCluster>{{2, 1}, {2, 1}, {2, 1}}));
}

TEST(WorksheetShaping, LamAndAlefMakeOneGlyphThatShowsBoth) {
  const ShapingFont font(kSans);
  const ShapedRun lam_alef = Shaped(font, "لا", R);
  ASSERT_EQ(lam_alef.glyphs.size(), 1u);
  EXPECT_NE(lam_alef.glyphs[0].index, GlyphOf(font, "ل"));
  EXPECT_EQ(lam_alef.clusters, (std::vector<GlyphCluster>{{4, 1}}));
}

TEST(WorksheetShaping, BracketsAreMirroredRightToLeft) {
  const ShapingFont font(kSans);
  // "(ب)" read from the right: its last character, drawn leftmost, is shown as "(".
  const ShapedRun run = Shaped(font, "(ب)", R);
  ASSERT_EQ(run.glyphs.size(), 3u);
  EXPECT_EQ(run.glyphs[0].index, GlyphOf(font, "("));
  EXPECT_EQ(run.glyphs[2].index, GlyphOf(font, ")"));
  EXPECT_EQ(Shaped(font, "(ب)", L).glyphs[0].index, GlyphOf(font, "("));
}

// The teacher's module hands HarfBuzz the face's bytes, not its file: the same glyphs either way.
TEST(WorksheetShaping, TheFontsBytesShapeAsItsFile) {
  std::ifstream in(kSans.file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(bytes.empty());
  const ShapingFont from_file(kSans);
  const ShapingFont from_bytes(FontData{.file = "", .bytes = bytes, .index = 0});
  const std::string line = "ابن (لا) ok";
  const ShapedRun a = Shaped(from_file, line, R);
  const ShapedRun b = Shaped(from_bytes, line, R);
  ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
  for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
    EXPECT_EQ(a.glyphs[i].index, b.glyphs[i].index);
    EXPECT_EQ(a.glyphs[i].x, b.glyphs[i].x);
  }
  EXPECT_EQ(a.clusters, b.clusters);
  EXPECT_THROW(ShapingFont(FontData{.file = "", .bytes = std::span(bytes).first(100), .index = 0}),
               DocumentError);
}

TEST(WorksheetRightToLeftDocument, EveryFaceHasTheArabicLetters) {
  PdfDocument document("t", TextDirection::RightToLeft);
  PdfDocument left_to_right("t");
  const struct {
    const char* name;
    std::string text;
    Face face;
    std::optional<std::string> missing;
  } cases[] = {
      {"bold Arabic", "عنوان لا ٢٫٥", Face::Bold, std::nullopt},
      // DejaVu Sans Mono has no superscript alef; such a run is set in DejaVu Sans.
      {"a letter the monospaced face lacks", "هٰذا", Face::Mono, std::nullopt},
      {"a letter no face has", "بࢠب", Face::Regular, "ࢠ"},
      {"and in the monospaced face", "بࢠب", Face::Mono, "ࢠ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(document.MissingCharacter(c.text, c.face), c.missing);
  }
  // A left-to-right document's faces fall back on nothing.
  EXPECT_EQ(left_to_right.MissingCharacter("هٰذا", Face::Mono), "ٰ");
}

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// pdftotext's text without the embedding marks it adds round each run (U+202A..U+202C), and
// without blanks and the marks between words, which it places by its own guess where a run's
// direction changes.
std::vector<std::string> LettersOfEachLine(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    if (text.compare(at, 2, "\xE2\x80") == 0 && at + 2 < text.size() &&
        (text[at + 2] == '\xAA' || text[at + 2] == '\xAB' || text[at + 2] == '\xAC')) {
      at += 3;
      continue;
    }
    const char c = text[at++];
    if (c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else if (std::string_view(" \f:.").find(c) == std::string_view::npos) {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Letters(const std::string& text) { return LettersOfEachLine(text).at(0); }

// Poppler reads a right-to-left ligature's letters backwards ("لا" as "ال"), a mirrored bracket
// as the other one and a list of numbers "1، 2، 3" from the left, so those lines are left out
// here; the shaping tests and the runs' table hold them.
const std::vector<std::string> kReadableLines = {
    "قس الدور والتردد",    "الدور T = 2,5 ms",
    "الدور 2,5 ms تقريبا", Substituted("الدور: {}. أي الدور.", "4 div × 1 ms/div = 4 ms"),
    "افتح Morvane ثم",
};

TEST(WorksheetRightToLeftDocument, ViewersReadTheTextBackInItsOrderAndLinesEndAtTheRightMargin) {
  const ScratchFolder folder;
  PdfDocument document("t", TextDirection::RightToLeft);
  double baseline = 100;
  std::vector<double> baselines;
  for (const std::string& line : kReadableLines) {
    PlaceText(document, kLeftMargin, baseline, line, kBodyStyle);
    baselines.push_back(baseline);
    baseline += 20;
  }
  document.EndPage();
  Write(folder / "lines.pdf", document.Finish());

  const ToolResult text = RunTool(MORVANE_PDFTOTEXT, {(folder / "lines.pdf").string(), "-"});
  ASSERT_EQ(text.exit_code, 0);
  std::vector<std::string> expected;
  for (const std::string& line : kReadableLines) expected.push_back(Letters(line));
  EXPECT_EQ(LettersOfEachLine(text.output), expected);

  // Each line's rightmost glyph ends on the margin, give or take the kerning that poppler's
  // boxes, the glyphs' own widths, leave out.
  const ToolResult boxes =
      RunTool(MORVANE_PDFTOTEXT, {"-bbox", (folder / "lines.pdf").string(), "-"});
  ASSERT_EQ(boxes.exit_code, 0);
  const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="([0-9.]+)")re");
  std::vector<double> right_ends(baselines.size(), 0);
  for (auto it = std::sregex_iterator(boxes.output.begin(), boxes.output.end(), word);
       it != std::sregex_iterator(); ++it) {
    const double bottom = std::stod((*it)[3]);
    for (std::size_t i = 0; i < baselines.size(); ++i) {
      if (bottom > baselines[i] - 10 && bottom < baselines[i] + 10) {
        right_ends[i] = std::max(right_ends[i], std::stod((*it)[2]));
      }
    }
  }
  for (std::size_t i = 0; i < baselines.size(); ++i) {
    SCOPED_TRACE(kReadableLines[i]);
    EXPECT_NEAR(right_ends[i], kRightMargin, 0.5);
  }
}

struct Box {
  int page;
  double left, top, right, bottom;
};

// The lines of text pdftotext finds, page by page.
std::vector<Box> LineBoxes(const std::filesystem::path& pdf) {
  const ToolResult layout = RunTool(MORVANE_PDFTOTEXT, {"-bbox-layout", pdf.string(), "-"});
  EXPECT_EQ(layout.exit_code, 0);
  const std::regex tag(
      R"re(<(page) |<line xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)")re");
  std::vector<Box> boxes;
  int page = 0;
  for (auto it = std::sregex_iterator(layout.output.begin(), layout.output.end(), tag);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) {
      ++page;
    } else {
      boxes.push_back({page, std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]),
                       std::stod((*it)[5])});
    }
  }
  return boxes;
}

WorksheetRequest FrenchRequest(std::size_t per_page) {
  return {{ExerciseKind::Period, ExerciseKind::PhaseShift},
          2,
          1700000000,
          Language::fr,
          "Contrôle : oscilloscope",
          "1re B",
          per_page};
}

// The layout's lines of Latin text start where the left-to-right pages' lines end, mirrored;
// the shaped widths differ from cairo's by the kerning, which cairo's own text leaves out.
TEST(WorksheetRightToLeftPages, EveryLineStartsFromTheRight) {
  for (const std::size_t per_page : {1u, 3u}) {
    SCOPED_TRACE(per_page);
    const ScratchFolder folder;
    WorksheetRequest request = FrenchRequest(per_page);
    Write(folder / "ltr.pdf", MakeWorksheet(request, false).sheets);
    request.direction = TextDirection::RightToLeft;
    Write(folder / "rtl.pdf", MakeWorksheet(request, false).sheets);
    const std::vector<Box> ltr = LineBoxes(folder / "ltr.pdf");
    const std::vector<Box> rtl = LineBoxes(folder / "rtl.pdf");
    ASSERT_FALSE(ltr.empty());
    for (const Box& line : ltr) {
      // The key's commands, in 7.5 points, read left to right and keep their place.
      const bool command = line.bottom - line.top < 9.5;
      const double start = command ? line.left : PdfDocument::kPageWidth - line.left;
      const auto mirrored = std::find_if(rtl.begin(), rtl.end(), [&](const Box& other) {
        return other.page == line.page && std::abs(other.bottom - line.bottom) < 0.5 &&
               std::abs((command ? other.left : other.right) - start) < 2;
      });
      EXPECT_NE(mirrored, rtl.end())
          << "page " << line.page << ", the line from x " << line.left << " on y " << line.bottom;
    }
  }
}

TEST(WorksheetRightToLeftPages, AnArabicHeaderStartsFromTheRight) {
  const ScratchFolder folder;
  WorksheetRequest request = FrenchRequest(3);
  request.title = "اختبار: راسم الذبذبات";
  request.class_name = "القسم الثاني";
  request.direction = TextDirection::RightToLeft;
  Write(folder / "rtl.pdf", MakeWorksheet(request, false).sheets);
  const std::vector<Box> lines = LineBoxes(folder / "rtl.pdf");
  const auto line_at = [&](double left, double right, double bottom) {
    return std::any_of(lines.begin(), lines.end(), [&](const Box& line) {
      return line.page == 1 && std::abs(line.bottom - bottom) < 6 &&
             std::abs(line.left - left) < 0.5 && std::abs(line.right - right) < 0.5;
    });
  };
  PdfDocument measure("t", TextDirection::RightToLeft);
  const double title = measure.Width(request.title, kTitleStyle);
  const double class_name = measure.Width(request.class_name, kSubtitleStyle);
  EXPECT_TRUE(line_at(kRightMargin - title, kRightMargin, 66));
  EXPECT_TRUE(line_at(kLeftMargin, kLeftMargin + class_name, 87));
}

}  // namespace
}  // namespace morvane
