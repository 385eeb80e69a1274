// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A program that writes two files that go together (a picture and its samples, the sheets and
// their key), ended by a signal while it writes them: it must leave the old pair or the new one,
// never one of each, and no temporary file.

namespace morvane {

struct PairWriter {
  std::filesystem::path program;
  // What writes the pair drawn with `seed` into `folder`.
  std::function<std::vector<std::string>(const std::filesystem::path& folder, int seed)> arguments;
  std::string first;  // the name that the program gives first
  std::string second;
};

// Each signal that ends the program (SIGINT, SIGTERM, SIGHUP, SIGPIPE), sent by the kernel at one
// step of writing the pair: as the first temporary file is created, as its first bytes are
// written, as the first file takes its name. Expects the run to end by that signal, leaving the
// old pair after the first two steps, the new pair after the last.
void ExpectEndingSignalsLeaveTheOldPairOrTheNew(const PairWriter& writer);

// `kills` runs, writing the pairs of seeds 1 and 2 in turn, each sent one of those signals after
// its own delay across the time that a run takes: expects each to leave the pair before it or its
// own, whole. The outcome never depends on the timing; only which moments the kills hit does.
void ExpectKillsLeaveOneRunsWholePair(const PairWriter& writer, int kills);

}  // namespace morvane
