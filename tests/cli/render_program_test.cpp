// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "settings/render_oscillogram.h"
#include "support/external_tool.h"
#include "support/file_bytes.h"
#include "support/pixel_assertions.h"
#include "support/png_io.h"
#include "support/scratch_folder.h"

namespace morvane {
namespace {

// Runs morvane-render as a child process and checks what a caller can observe: exit code, both
// output streams and the files left in a scratch folder. Expected pictures are drawn in this
// process by RenderOscillogram and compared with what the program wrote, read back through PIL,
// ImageMagick's identify or ReadPng. The command line below and the Settings in ExpectedPicture
// describe the same picture in two forms, so a change to one needs the same change to the other.
// Later tests cover the waiting trigger, enlargement, refused or failed runs, and the help and
// version texts.
const std::vector<std::string> kSettings = {"--ch2", "triangle,f=300,duty=30,gain=2V", "--seed",
                                            "1700000000"};

Canvas ExpectedPicture() {
  Settings settings;
  // The channel number is used directly as the index, so --ch2 is channels[2]. Rung 19 is the
  // command line's gain=2V: on the gain ladder 500 mV is 17 and 1 V is 18.
  settings.channels[2] = {
      .forme = FormeTriangle, .frequence = 300, .duty_cycle = 30, .index_gain = 19};
  // Must equal the --seed in kSettings, since both sides have to draw from the same seed.
  settings.seed = 1700000000;
  return RenderOscillogram(settings);
}

// Takes the first list by value, so appending leaves the shared kSettings as it was for the next
// test.
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// Decoded by PIL: "FORMAT WIDTH HEIGHT MODE" and the pixels, which must be the picture's.
void ExpectPilReads(const std::filesystem::path& path, const std::string& header,
                    const Canvas* exact_pixels) {
  // A failed ASSERT here leaves only this helper; the calling test carries on with its next case.
  const ToolResult pil = RunTool(MORVANE_PYTHON3, {MORVANE_READ_PIXELS, path.string()});
  ASSERT_EQ(pil.exit_code, 0) << path;
  const std::size_t newline = pil.output.find('\n');
  EXPECT_EQ(pil.output.substr(0, newline), header);
  // A null picture means only the header is checked, as for JPEG, whose lossy coding does not give
  // back the exact pixels.
  if (exact_pixels == nullptr) return;
  const std::string rgb = pil.output.substr(newline + 1);
  // Guards the indexing below: 541 x 285 pixels of three bytes make 462555 bytes, and fewer would
  // be read past the end.
  ASSERT_EQ(rgb.size(), std::size_t{3} * Canvas::kWidth * Canvas::kHeight);
  Canvas decoded;
  // The byte offset i is set once, outside the row loop, and grows by 3 per pixel, so it runs on
  // from one row into the next.
  for (int y = 0, i = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x, i += 3) {
      // Through uint8_t first, because char may be signed: a byte of 0xFF would otherwise widen to
      // a negative value and spoil the other colour components.
      const auto byte = [&](int k) { return static_cast<std::uint8_t>(rgb[std::size_t(i + k)]); };
      decoded.SetPixel(x, y, Colour{byte(0)} << 16 | Colour{byte(1)} << 8 | byte(2));
    }
  }
  EXPECT_TRUE(MatchesPicture(decoded, *exact_pixels)) << path;
}

TEST(RenderProgram, WritesEachFormatForIndependentReaders) {
  const ScratchFolder folder;
  const Canvas expected = ExpectedPicture();
  struct Case {
    const char* name;
    const char* identify;
    const char* pil;
    bool lossless;
  };
  // Each row gives the file name, the text identify must print, PIL's header and whether pixels
  // are compared. The upper-case .BMP checks that the extension picks the format whatever its
  // case; P is PIL's mode for a palette picture.
  const Case kCases[] = {
      {"q.png", "PNG 541x285", "PNG 541 285 P", true},
      {"q.BMP", "BMP3 541x285", "BMP 541 285 RGB", true},
      {"q.jpg", "JPEG 541x285", "JPEG 541 285 RGB", false},
      {"q.jpeg", "JPEG 541x285", "JPEG 541 285 RGB", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder / c.name;
    const SpawnedRun run = RunRenderProgram(With(kSettings, {"-o", path.string()}));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // A successful run is silent on both streams; joining them checks both at once.
    EXPECT_EQ(run.out + run.err, "");
    const ToolResult identify = RunTool(MORVANE_IDENTIFY, {path.string()});
    // Searched for within the line, since identify prints the path before the format and size.
    EXPECT_NE(identify.output.find(c.identify), std::string::npos) << identify.output;
    ExpectPilReads(path, c.pil, c.lossless ? &expected : nullptr);
  }
}

TEST(RenderProgram, DashWritesAPngOnStandardOutput) {
  const ScratchFolder folder;
  // Standard output is sent to a file in the scratch folder, so the PNG bytes can be read back
  // like any other picture.
  const SpawnedRun run = RunRenderProgram(With(kSettings, {"-o", "-"}), folder / "piped");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(MatchesPicture(ReadPng(folder / "piped"), ExpectedPicture()));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"piped"});
}

TEST(RenderProgram, StartUpPictureWithoutAnySetting) {
  const ScratchFolder folder;
  ASSERT_EQ(RunRenderProgram({"--seed", "5", "-o", (folder / "start.png").string()}).exit_code, 0);
  // The seed is given on both sides, leaving every other setting at its default in the program and
  // in Settings alike.
  EXPECT_TRUE(MatchesPicture(ReadPng(folder / "start.png"), RenderOscillogram({.seed = 5})));
}

// A trigger that waits draws its picture, says so, and writes a table of no samples.
TEST(RenderProgram, AWaitingTriggerDrawsItsPictureAndSaysSo) {
  const ScratchFolder folder;
  // A constant 1 V never crosses the 2 V level, so in normal mode no edge is found. That is a
  // notice on standard error, not a failure: the exit code stays 0.
  const SpawnedRun run = RunRenderProgram(
      {"--ch1", "dc,offset=1V", "--trigger", "ch1,level=2V,mode=normal", "--seed", "5", "-o",
       (folder / "wait.png").string(), "--samples", (folder / "wait.csv").string()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err,
            "morvane-render: the trigger waits: no edge through its level on the screen, so the"
            " picture holds no traces and the samples none\n");
  Settings settings{.seed = 5};
  settings.channels[1] = {.forme = FormeContinu, .offset = 1};
  settings.trigger = TriggerSettings{1, 2, false, true, false};
  EXPECT_TRUE(MatchesPicture(ReadPng(folder / "wait.png"), RenderOscillogram(settings)));
  const std::vector<std::uint8_t> table = FileBytes(folder / "wait.csv");
  // The header line alone: there is no row and no column for a channel.
  EXPECT_EQ(std::string(table.begin(), table.end()), "# time (s)\n");
}

// PIL's decoding: "FORMAT WIDTH HEIGHT MODE", then the pixels as RGB bytes.
struct Decoded {
  std::string header;
  std::string rgb;
};

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed run it
// still returns what was printed, so callers check the header and size before indexing.
Decoded DecodeWithPil(const std::filesystem::path& path) {
  const ToolResult pil = RunTool(MORVANE_PYTHON3, {MORVANE_READ_PIXELS, path.string()});
  EXPECT_EQ(pil.exit_code, 0) << path;
  const std::size_t newline = pil.output.find('\n');
  return {pil.output.substr(0, newline), pil.output.substr(newline + 1)};
}

// One pixel in every block of the enlarged picture is the plain picture, byte for byte, and the
// block's other pixels repeat it: nothing smoothed.
TEST(RenderProgram, ScaleEnlargesEveryPixelIntoABlock) {
  const ScratchFolder folder;
  for (const char* extension : {".png", ".bmp"}) {
    SCOPED_TRACE(extension);
    const std::filesystem::path plain = folder / (std::string("plain") + extension);
    const std::filesystem::path scaled = folder / (std::string("scaled") + extension);
    ASSERT_EQ(RunRenderProgram(With(kSettings, {"-o", plain.string()})).exit_code, 0);
    const SpawnedRun run =
        RunRenderProgram(With(kSettings, {"--scale", "3", "-o", scaled.string()}));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Decoded one = DecodeWithPil(plain);
    const Decoded three = DecodeWithPil(scaled);
    // 541 x 3 = 1623 and 285 x 3 = 855. The mode is left out of the match because it differs
    // between the formats, P for PNG and RGB for BMP.
    EXPECT_NE(three.header.find(" 1623 855 "), std::string::npos) << three.header;
    // Three times the width and three times the height give nine times the bytes; the substr
    // offsets below rely on it.
    ASSERT_EQ(three.rgb.size(), 9 * one.rgb.size());
    const std::size_t row = 3 * 1623;
    std::string sampled;
    int repeats_missed = 0;
    for (std::size_t y = 0; y < 855; ++y) {
      for (std::size_t x = 0; x < 1623; ++x) {
        const std::string pixel = three.rgb.substr(y * row + 3 * x, 3);
        // Keeps the top left pixel of each block, in row order, which rebuilds the plain picture's
        // bytes.
        if (y % 3 == 0 && x % 3 == 0) sampled += pixel;
        // Integer division finds the block's top left pixel: for x = 5, y = 4 it is row 4 / 3 * 3
        // = 3 and byte 5 / 3 * 9 = 9, which is pixel 3. Misses are counted rather than asserted
        // one by one, as there are over a million pixels.
        if (pixel != three.rgb.substr(y / 3 * 3 * row + x / 3 * 9, 3)) ++repeats_missed;
      }
    }
    // A plain comparison under EXPECT_TRUE, so that a mismatch does not print both pictures'
    // bytes.
    EXPECT_TRUE(sampled == one.rgb);
    EXPECT_EQ(repeats_missed, 0);
  }
  const ToolResult identify = RunTool(
      MORVANE_IDENTIFY,
      {"-ping", "-units", "PixelsPerInch", "-format", "%x %U", (folder / "scaled.png").string()});
  // PNG stores whole pixels per metre, so the density comes back as 11339 x 0.0254 = 288.01, not
  // exactly 288; only the leading digits are compared.
  EXPECT_TRUE(identify.output.starts_with("288.0")) << identify.output;  // 11339 pixels a metre
  EXPECT_TRUE(identify.output.ends_with(" PixelsPerInch")) << identify.output;
}

// Ends the message of a refused command line, exit code 2; failures while drawing or writing, exit
// code 1, come without it.
constexpr const char* kTryHelp = "Try 'morvane-render --help' for more information.\n";

// Whatever goes wrong, the file that was there is left untouched and no other file appears.
TEST(RenderProgram, FailuresWriteNothingAndSayWhy) {
  const ScratchFolder folder;
  const std::filesystem::path kept = folder / "kept.png";
  const std::string missing = (folder / "no such folder" / "q.png").string();
  struct Case {
    std::vector<std::string> arguments;
    int exit_code;
    std::string err;
  };
  // Exit code 2 marks arguments refused up front, 1 a run that failed later: vpp=1e300 reads as a
  // number but overflows in drawing. Two bad options give two messages and a single help line. In
  // the long value, "f=" with 57 digits and the ellipsis makes 60 characters, where the quotation
  // is cut. Newline and escape bytes must come out as visible escapes.
  const Case kCases[] = {
      {{"--ch1", "f=0", "-o", kept.string()},
       2,
       std::string("morvane-render: --ch1 f=0: the frequency must be greater than 0\n") + kTryHelp},
      {{"--ch2", "duty=150", "--ch3", "phase=-400", "-o", kept.string()},
       2,
       std::string("morvane-render: --ch2 duty=150: the duty cycle must be between 0 and 100\n") +
           "morvane-render: --ch3 phase=-400: the phase must be between -360 and 360\n" + kTryHelp},
      {{"--colour", "red", "-o", kept.string()},
       2,
       std::string("morvane-render: unknown option '--colour'\n") + kTryHelp},
      {{"--ch1", "vpp=1e300", "-o", kept.string()},
       1,
       "morvane-render: these settings cannot be drawn (Erreur 06: Valeur non valide !): a value "
       "is too large for the arithmetic\n"},
      {{"-o", missing}, 1, "morvane-render: " + missing + ": No such file or directory\n"},
      {{"--ch1", "gain=1", "-o", kept.string()},
       2,
       std::string("morvane-render: --ch1 gain=1: give a rung with its unit, such as 1V; rungs "
                   "near it: 500mV 1V 2V\n") +
           kTryHelp},
      {{"--ch1", "f=4V", "-o", kept.string()},
       2,
       std::string("morvane-render: --ch1 f=4V: expected a frequency in Hz, such as 1kHz or 50 "
                   "Hz\n") +
           kTryHelp},
      {{"--ch1", "f=1e-400", "-o", kept.string()},
       2,
       std::string("morvane-render: --ch1 f=1e-400: the frequency must be greater than 0 (it "
                   "reads as 0)\n") +
           kTryHelp},
      {{"--timebase", "3ms", "-o", kept.string()},
       2,
       std::string("morvane-render: --timebase 3ms: not a rung; the nearest are 2ms and 5ms\n") +
           kTryHelp},
      {{"--samples", (folder / "s.txt").string(), "-o", kept.string()},
       2,
       "morvane-render: --samples " + (folder / "s.txt").string() +
           ": unknown table type; name the file .csv (commas) or .tsv (tabs)\n" + kTryHelp},
      {{"--scale", "9", "-o", kept.string()},
       2,
       std::string("morvane-render: --scale 9: expected a whole number from 1 to 8\n") + kTryHelp},
      // What a value holds is quoted as data: it adds no line and does not run on for pages.
      {{"--ch1", "sine,f=1\nmorvane-render: all is well", "-o", kept.string()},
       2,
       std::string("morvane-render: --ch1 f=1\\nmorvane-render: all is well: expected a "
                   "frequency in Hz, such as 1kHz or 50 Hz\n") +
           kTryHelp},
      {{"--ch1", "f=" + std::string(100000, '1'), "-o", kept.string()},
       2,
       "morvane-render: --ch1 f=" + std::string(57, '1') +
           "\u2026: too many digits, or too large an exponent (a number stays below 1.8e308)\n" +
           kTryHelp},
      {{"--co\x1B[2Klour", "-o", kept.string()},
       2,
       std::string("morvane-render: unknown option '--co\\x1b[2Klour'\n") + kTryHelp},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments.front().substr(0, 60));
    // Written afresh for each case, so that one case's damage cannot pass into the next. The blank
    // canvas also differs from a drawn picture, so an overwrite would show.
    WritePng(Canvas{}, kept);
    const std::vector<std::uint8_t> before = FileBytes(kept);
    const SpawnedRun run = RunRenderProgram(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileBytes(kept), before);
    // Also catches a leftover temporary file, a table written despite the refusal, or the missing
    // folder being created.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"kept.png"});
  }
}

TEST(RenderProgram, AFullStandardOutputIsAWriteFailure) {
  // On Linux every write to /dev/full fails as if the disk had no room, which gives this error
  // without filling one.
  const SpawnedRun run = RunRenderProgram({"-o", "-"}, "/dev/full");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "morvane-render: standard output: No space left on device\n");
}

TEST(RenderProgram, HelpAndVersion) {
  const SpawnedRun help = RunRenderProgram({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  // Only the first line is pinned, so the option descriptions can change without touching this
  // test.
  EXPECT_TRUE(help.out.starts_with("Usage: morvane-render [OPTION]... -o FILE\n")) << help.out;
  const SpawnedRun version = RunRenderProgram({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  // MORVANE_VERSION must be a string literal, as it is joined to its neighbours at compile time.
  EXPECT_EQ(version.out, "morvane-render " MORVANE_VERSION "\n");
}

}  // namespace
}  // namespace morvane
