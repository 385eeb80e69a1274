// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/lost_output.h"

#include <fcntl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/spawned_program.h"

namespace morvane {

void ExpectLostOutputFailsTheRun(const std::filesystem::path& program, const std::string& name,
                                 const std::vector<std::string>& arguments) {
  // Linux's /dev/full opens normally but fails writes with ENOSPC, whose message is expected
  // below.
  const SpawnedRun full = RunSpawned(program, arguments, "/dev/full");
  EXPECT_EQ(full.exit_code, 1);
  EXPECT_EQ(full.err, name + ": standard output: No space left on device\n");

  const ScratchFolder folder;
  const std::filesystem::path file = folder / "out.txt";
  const std::string earlier(90, '.');
  // The temporary stream closes at the end of this statement, so the 90 bytes are in the file
  // before the program runs.
  std::ofstream(file, std::ios::binary) << earlier;
  const SpawnedRun limited = RunPrepared(program, arguments, [&] {
    OpenStandardOutput(file, O_APPEND);
    LimitFileSize(100);
  });
  EXPECT_EQ(limited.exit_code, 1);
  EXPECT_EQ(limited.err, name + ": standard output: File too large\n");
  const std::vector<std::uint8_t> left = FileBytes(file);
  // The limit of 100 leaves room for ten bytes, so part of the output may land before a write
  // fails. That part must be gone again, with the earlier 90 bytes intact.
  EXPECT_EQ(std::string(left.begin(), left.end()), earlier);
}

}  // namespace morvane
