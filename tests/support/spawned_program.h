// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Runs one of our programs as a child process, as a script would, and keeps what it printed.

namespace morvane {

struct SpawnedRun {
  int exit_code;  // -1 when it did not exit normally
  std::string out;
  std::string err;
  int signal = 0;  // the signal that ended it, 0 when it exited
};

// Standard output goes to `standard_output` when given (its contents are then not captured).
SpawnedRun RunSpawned(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& standard_output = {});

// The same with a shell's `ulimit` on the child alone: `limit` is "-v 17000" (address space in
// KiB) or "-f 1" (file size in blocks).
SpawnedRun RunSpawnedUnderLimit(const std::string& limit, const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::filesystem::path& standard_output = {});

// Starts the program in a forked child that runs `prepare` just before the program replaces it,
// for what neither posix_spawn nor a shell's ulimit sets up: a file size limit in bytes,
// standard output opened for appending, a signal that the kernel sends the program at a moment
// of its own. Standard output and error go to the files given, created and emptied first.
pid_t StartPrepared(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::function<void()>& prepare,
                    const std::filesystem::path& standard_output,
                    const std::filesystem::path& standard_error);

// For `prepare`: standard output opened on `path` as a shell opens it for `>>` (flags O_APPEND)
// or `1<>` (flags 0: written from the start, what lies beyond kept).
void OpenStandardOutput(const std::filesystem::path& path, int flags);

// For `prepare`: writes past `bytes` fail with EFBIG, the signal left to its default action,
// which would end the program.
void LimitFileSize(std::uint64_t bytes);

// For `prepare`: the kernel sends the program `signal` as it first creates (DN_CREATE), writes
// (DN_MODIFY) or renames (DN_RENAME) a file in `folder`, on its return from that very system
// call: a moment that no timer could aim at. The signal's action is reset to its default.
void SignalAtFirst(const std::filesystem::path& folder, unsigned long event, int signal);

// Waits for a program started so: its exit code or its signal, without its output.
SpawnedRun WaitForPrepared(pid_t child);

// StartPrepared then WaitForPrepared, keeping what it printed as RunSpawned does.
SpawnedRun RunPrepared(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments,
                       const std::function<void()>& prepare,
                       const std::filesystem::path& standard_output = {});

}  // namespace morvane
