// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/lost_output.h"
#include "support/scratch_folder.h"
#include "support/signalled_pair.h"
#include "support/spawned_program.h"

// morvane-render's outputs and the limits a user's shell can set: the picture and its samples are
// written both or neither, whatever the moment of a signal, two names for one file are refused,
// and running out of memory, past the file size limit or out of room on standard output ends
// with a message. The program runs natively, as the limits would bind an emulator instead.

namespace morvane {
namespace {

constexpr const char* kTryHelp = "Try 'morvane-render --help' for more information.\n";

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string Text(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// The CSV is some hundred kilobytes, the picture a few: a limit between the two lets the picture
// through and stops the samples, as a disk that fills up between them would.
TEST(RenderOutputs, APictureAndItsSamplesAreWrittenBothOrNeither) {
  const ScratchFolder folder;
  const std::filesystem::path picture = folder / "pic.png";
  const std::filesystem::path samples = folder / "s.csv";
  const std::filesystem::path samples_folder = folder / "folder.csv";
  std::filesystem::create_directory(samples_folder);
  struct Case {
    const char* name;
    std::string limit;
    std::vector<std::string> arguments;
    std::string err;
  };
  const Case kCases[] = {
      {"the samples past the file size limit",
       "-f 40",
       {"-o", picture.string(), "--samples", samples.string()},
       "morvane-render: " + samples.string() + ": File too large\n"},
      {"the samples named as a folder",
       "-f unlimited",
       {"-o", picture.string(), "--samples", samples_folder.string()},
       "morvane-render: " + samples_folder.string() + ": Is a directory\n"},
      {"the picture past the file size limit",
       "-f 40",
       {"--scale", "8", "--samples", samples.string(), "-o", picture.string()},
       "morvane-render: " + picture.string() + ": File too large\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteText(picture, "the picture before");
    WriteText(samples, "the samples before");
    const SpawnedRun run = RunSpawnedUnderLimit(c.limit, MORVANE_RENDER_PROGRAM, c.arguments);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Text(picture), "the picture before");
    EXPECT_EQ(Text(samples), "the samples before");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"folder.csv", "pic.png", "s.csv"}));
  }
}

// With the picture on standard output, nothing goes out unless the samples are ready to land.
TEST(RenderOutputs, StandardOutputWaitsForTheSamples) {
  const ScratchFolder folder;
  std::filesystem::create_directory(folder / "folder.csv");
  const SpawnedRun run = RunSpawned(MORVANE_RENDER_PROGRAM,
                                    {"-o", "-", "--samples", (folder / "folder.csv").string()});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"folder.csv"});
}

// Writing one would overwrite the other: refused before anything is drawn, as a bad command line.
TEST(RenderOutputs, TwoNamesForOneFileAreRefused) {
  const ScratchFolder folder;
  const std::filesystem::path picture = folder / "pic.png";
  WriteText(picture, "the picture before");
  std::filesystem::create_symlink(picture, folder / "link.csv");
  std::filesystem::create_hard_link(picture, folder / "hard.csv");
  std::filesystem::create_symlink("new.png", folder / "ahead.csv");
  std::filesystem::create_directory(folder / "sub");
  std::filesystem::create_symlink("../pic.png", folder / "sub" / "up.csv");
  struct Case {
    std::string output;
    std::string samples;
  };
  const Case kCases[] = {
      {picture.string(), (folder / "link.csv").string()},
      {picture.string(), (folder / "hard.csv").string()},
      {(folder / "new.png").string(), (folder / "ahead.csv").string()},
      {(folder / "sub" / ".." / "pic.png").string(), (folder / "sub" / "up.csv").string()},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.samples);
    const SpawnedRun run =
        RunSpawned(MORVANE_RENDER_PROGRAM, {"-o", c.output, "--samples", c.samples});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "morvane-render: -o " + c.output + " and --samples " + c.samples +
                           " name the same file: the samples need a file of their own\n" +
                           kTryHelp);
    EXPECT_EQ(Text(picture), "the picture before");
    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{"ahead.csv", "hard.csv", "link.csv", "pic.png", "sub"}));
  }
}

// Past `ulimit -f` the write fails like any other, standard output included, where the signal
// would end the program without a word.
TEST(RenderOutputs, TheFileSizeLimitIsAWriteFailure) {
  const ScratchFolder folder;
  const SpawnedRun run = RunSpawnedUnderLimit("-f 1", MORVANE_RENDER_PROGRAM,
                                              {"--scale", "8", "-o", "-"}, folder / "f.png");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "morvane-render: standard output: File too large\n");
}

// Every limit from where the program can no longer start (its libraries do not map) to where it
// draws: each run writes its files or says it ran out of memory, and none ends by a signal.
TEST(RenderOutputs, OutOfMemoryIsAMessageNeverACrash) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any of these limits";
#endif
  const ScratchFolder folder;
  int out_of_memory = 0;
  int written = 0;
  for (int kib = 6000; kib <= 16000; kib += 100) {
    SCOPED_TRACE(kib);
    const SpawnedRun run =
        RunSpawnedUnderLimit("-v " + std::to_string(kib), MORVANE_RENDER_PROGRAM,
                             {"--scale", "8", "-o", (folder / "pic.jpg").string(), "--samples",
                              (folder / "s.csv").string()});
    // The dynamic loader's own failure, before the program runs: 127, whatever it says.
    if (run.exit_code == 127) continue;
    if (run.exit_code == 1) {
      EXPECT_EQ(run.err, "morvane-render: out of memory\n");
      ++out_of_memory;
    } else {
      EXPECT_EQ(run.exit_code, 0) << run.err;
      ++written;
    }
  }
  EXPECT_GT(out_of_memory, 0);
  EXPECT_GT(written, 0);
}

// Whatever the program prints, lost on the way, fails the run with a message.
TEST(RenderOutputs, StandardOutputThatLosesAWriteFailsTheRun) {
  const std::vector<std::string> kPrinting[] = {{"--seed", "1", "--measure"},
                                                {"--seed", "1", "--measure=csv"},
                                                {"--help"},
                                                {"--version"},
                                                {"--seed", "1", "-o", "-"}};
  for (const std::vector<std::string>& arguments : kPrinting) {
    SCOPED_TRACE(arguments.back());
    ExpectLostOutputFailsTheRun(MORVANE_RENDER_PROGRAM, "morvane-render", arguments);
  }
}

// Only the program's own bytes are taken back: a file the shell emptied for it is empty again,
// and one it writes over from the start (`1<>`) keeps what lies beyond them.
TEST(RenderOutputs, ALostTableIsTakenBackFromItsFileAlone) {
  const ScratchFolder folder;
  const std::filesystem::path file = folder / "out.txt";
  const std::vector<std::string> arguments = {"--seed", "1", "--measure"};
  const std::string table = RunSpawned(MORVANE_RENDER_PROGRAM, arguments).out;
  ASSERT_GT(table.size(), 100u);

  const SpawnedRun emptied = RunPrepared(
      MORVANE_RENDER_PROGRAM, arguments, [] { LimitFileSize(100); }, file);
  EXPECT_EQ(emptied.exit_code, 1);
  EXPECT_EQ(Text(file), "");

  const std::string beyond(400, 'x');
  WriteText(file, beyond);
  const SpawnedRun cut = RunPrepared(MORVANE_RENDER_PROGRAM, arguments, [&] {
    OpenStandardOutput(file, 0);
    LimitFileSize(100);
  });
  EXPECT_EQ(cut.exit_code, 1);
  EXPECT_EQ(Text(file), table.substr(0, 100) + beyond.substr(100));
}

const PairWriter kPictureAndSamples{MORVANE_RENDER_PROGRAM,
                                    [](const std::filesystem::path& folder, int seed) {
                                      return std::vector<std::string>{
                                          "--seed",    std::to_string(seed),
                                          "-o",        (folder / "pic.png").string(),
                                          "--samples", (folder / "s.csv").string()};
                                    },
                                    "pic.png", "s.csv"};

TEST(RenderOutputs, AnEndingSignalLeavesTheOldPairOrTheNewOne) {
  ExpectEndingSignalsLeaveTheOldPairOrTheNew(kPictureAndSamples);
}

TEST(RenderOutputs, KillsAtAnyMomentLeaveOneRunsWholePair) {
  ExpectKillsLeaveOneRunsWholePair(kPictureAndSamples, 200);
}

}  // namespace
}  // namespace morvane
