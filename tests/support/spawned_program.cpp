// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/spawned_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

// Runs a program, waits for it to end and returns its exit code and output. The child writes to
// files, which are read once it has ended, so a large output cannot block it as a full pipe would.
// The variant with a limit wraps the program in a shell and goes through the same path.
extern char** environ;

namespace morvane {

namespace {

std::string Contents(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

SpawnedRun RunSpawned(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& standard_output) {
  // Lives until the return value is built, so the files are read before they are removed.
  const ScratchFolder folder;
  const std::filesystem::path out = standard_output.empty() ? folder / "out" : standard_output;
  const std::filesystem::path err = folder / "err";

  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must not change until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot run " << argv[0];
    return {-1, "", ""};
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives -1.
  const int exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return {exit_code, standard_output.empty() ? Contents(out) : "", Contents(err)};
}

SpawnedRun RunSpawnedUnderLimit(const std::string& limit, const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::filesystem::path& standard_output) {
  // The shell takes the first word after the script as $0 and the rest as $@, so arguments keep
  // their spaces. With exec the program replaces the shell, and the exit code is its own.
  std::vector<std::string> words = {"-c", "ulimit " + limit + " && exec \"$0\" \"$@\"",
                                    program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunSpawned("/bin/sh", words, standard_output);
}

}  // namespace morvane
