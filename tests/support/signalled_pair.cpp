// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/signalled_pair.h"

#include <fcntl.h>
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/spawned_program.h"

namespace morvane {

namespace {

// Runs a program that writes two files, ends it by a signal, and compares the texts left in a
// scratch folder with whole known pairs. The reference pairs come from undisturbed runs, so the
// program must write the same bytes whenever it gets the same seed. One check has the kernel raise
// the signal at a chosen step of the writing; the other sends it after a computed delay and
// carries the pair that each run leaves into the next. Both also compare the folder's names, so a
// leftover temporary file fails them.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

struct Pair {
  std::string first;
  std::string second;
  bool operator==(const Pair&) const = default;
};

std::string Text(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

Pair PairIn(const PairWriter& writer, const ScratchFolder& folder) {
  return {Text(folder / writer.first), Text(folder / writer.second)};
}

// Each stream is a temporary that closes at the end of its statement, so both files are complete
// on return.
void WritePair(const PairWriter& writer, const ScratchFolder& folder, const Pair& pair) {
  std::ofstream(folder / writer.first, std::ios::binary) << pair.first;
  std::ofstream(folder / writer.second, std::ios::binary) << pair.second;
}

// Where each file of `left` comes from, for a failure to say: "old, new" is a new second file
// beside the old first one.
std::string Origins(const Pair& left, const Pair& old_pair, const Pair& new_pair) {
  // The new text is tested first, so a file equal to both counts as new; a truncated one is
  // "neither".
  const auto origin = [](const std::string& file, const std::string& old_file,
                         const std::string& new_file) -> std::string {
    if (file == new_file) return "new";
    return file == old_file ? "old" : "neither";
  };
  return origin(left.first, old_pair.first, new_pair.first) + ", " +
         origin(left.second, old_pair.second, new_pair.second);
}

// The texts are read before the folder is removed at the end of the scope. A failed run is
// recorded but does not stop the caller.
Pair PairOfSeed(const PairWriter& writer, int seed) {
  const ScratchFolder folder;
  const SpawnedRun run = RunSpawned(writer.program, writer.arguments(folder.Path(), seed));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return PairIn(writer, folder);
}

// Of three runs, which the first one's loading of the program from disk does not slow.
std::chrono::steady_clock::duration MedianRunTime(const std::filesystem::path& program,
                                                  const std::vector<std::string>& arguments) {
  std::chrono::steady_clock::duration times[3];
  for (auto& time : times) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunSpawned(program, arguments).exit_code, 0);
    time = std::chrono::steady_clock::now() - start;
  }
  // The middle of three ignores one slow run: 90, 40 and 42 ms give 42.
  std::sort(std::begin(times), std::end(times));
  return times[1];
}

// The `kill`th of `kills` delays across `run_time`, denser towards its end, where the files are
// written after all the work before them: a third of them in its last tenth.
std::chrono::steady_clock::duration KillDelay(std::chrono::steady_clock::duration run_time,
                                              int kill, int kills) {
  // With 10 kills, kill 0 waits 0, kill 5 waits 0.75 of the run time and kill 9 waits 0.99 of it.
  const double left = 1.0 - static_cast<double>(kill) / kills;
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(run_time *
                                                                         (1.0 - left * left));
}

}  // namespace

void ExpectEndingSignalsLeaveTheOldPairOrTheNew(const PairWriter& writer) {
  const Pair old_pair{"the first file before", "the second file before"};
  const Pair new_pair = PairOfSeed(writer, 2);
  struct Moment {
    const char* name;
    unsigned long event;
    const char* left;
  };
  // The last row wants both files new although the signal comes at the first rename, so the
  // program has to put the second in place before the signal ends it.
  const Moment kMoments[] = {
      {"as the first temporary file is created", DN_CREATE, "old, old"},
      {"as its first bytes are written", DN_MODIFY, "old, old"},
      {"as the first file takes its name", DN_RENAME, "new, new"},
  };
  for (const Moment& moment : kMoments) {
    for (const int signal : kEndingSignals) {
      SCOPED_TRACE(std::string(strsignal(signal)) + " " + moment.name);
      const ScratchFolder folder;
      // Written before the child sets its watch, so that these writes cannot set off the signal.
      WritePair(writer, folder, old_pair);
      const SpawnedRun run = RunPrepared(writer.program, writer.arguments(folder.Path(), 2), [&] {
        SignalAtFirst(folder.Path(), moment.event, signal);
      });
      // A program that caught the signal and then exited by itself would give 0 here and fail.
      EXPECT_EQ(run.signal, signal) << run.err;
      EXPECT_EQ(Origins(PairIn(writer, folder), old_pair, new_pair), moment.left);
      EXPECT_EQ(folder.Names(), (std::set<std::string>{writer.first, writer.second}));
    }
  }
}

void ExpectKillsLeaveOneRunsWholePair(const PairWriter& writer, int kills) {
  const ScratchFolder folder;
  const Pair pairs[] = {PairOfSeed(writer, 1), PairOfSeed(writer, 2)};
  // Besides timing, these runs leave the pair of seed 1 in the folder, which is why `before`
  // starts as pairs[0].
  const auto run_time = MedianRunTime(writer.program, writer.arguments(folder.Path(), 1));
  Pair before = pairs[0];
  for (int kill = 0; kill < kills; ++kill) {
    // Kill 0 draws seed 2 and kill 1 seed 1, so the first run already differs from the pair in
    // place.
    const int seed = 1 + (kill + 1) % 2;
    const int signal = kEndingSignals[kill % std::size(kEndingSignals)];
    SCOPED_TRACE("kill " + std::to_string(kill) + ", " + strsignal(signal));
    const pid_t child = StartPrepared(
        writer.program, writer.arguments(folder.Path(), seed),
        [] {
          // An ignored signal stays ignored across execv, so one inherited that way would let the
          // program outlive its kill.
          for (const int ending : kEndingSignals) std::signal(ending, SIG_DFL);
        },
        "/dev/null", "/dev/null");
    std::this_thread::sleep_for(KillDelay(run_time, kill, kills));
    ::kill(child, signal);
    // Until this wait, a child that has already ended keeps its process number, so a late kill
    // cannot find another process under it.
    const SpawnedRun run = WaitForPrepared(child);
    EXPECT_TRUE(run.exit_code == 0 || run.signal == signal);
    const Pair left = PairIn(writer, folder);
    EXPECT_TRUE(left == before || left == pairs[seed - 1])
        << Origins(left, before, pairs[seed - 1]);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{writer.first, writer.second}));
    // After a failure the folder may hold no whole pair, and later rounds would have nothing sound
    // to compare with.
    if (::testing::Test::HasFailure()) return;
    before = left;
  }
}

}  // namespace morvane
