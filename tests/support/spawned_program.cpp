// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/spawned_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

// Runs a program as a child process and turns its wait status, and the files its output went to,
// into a SpawnedRun. RunSpawned goes through posix_spawnp, while StartPrepared forks so that a
// callback can change the child before execv. Output goes to files rather than pipes, so a child
// that prints a lot does not block waiting for a reader, and the files are read only after the
// wait. In the forked child, a failed open, limit, watch or execv ends it with code 127.
extern char** environ;

namespace morvane {

namespace {

std::string Contents(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

SpawnedRun Ended(int status) {
  // WEXITSTATUS means nothing for a signalled child, so the exit code is -1 and the signal goes in
  // the last field.
  if (WIFSIGNALED(status)) return {-1, "", "", WTERMSIG(status)};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", ""};
}

void OpenAs(int fd, const std::filesystem::path& path, int flags) {
  const int opened = ::open(path.c_str(), O_WRONLY | O_CREAT | flags, 0644);
  // _exit skips the exit handlers and stdio flushing that the child has inherited from the test
  // process.
  if (opened < 0 || ::dup2(opened, fd) < 0) ::_exit(127);
  // When `fd` was closed beforehand, open may return that very number; closing it would then lose
  // the output.
  if (opened != fd) ::close(opened);
}

}  // namespace

SpawnedRun RunSpawned(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& standard_output) {
  const ScratchFolder folder;
  const std::filesystem::path out = standard_output.empty() ? folder / "out" : standard_output;
  const std::filesystem::path err = folder / "err";

  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of `words`, which must not grow or change from here until the
  // spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // A name without a slash is looked up in PATH here, unlike with the execv of StartPrepared.
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot run " << argv[0];
    return {-1, "", ""};
  }
  int status = 0;
  waitpid(pid, &status, 0);
  SpawnedRun run = Ended(status);
  if (standard_output.empty()) run.out = Contents(out);
  run.err = Contents(err);
  return run;
}

SpawnedRun RunSpawnedUnderLimit(const std::string& limit, const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::filesystem::path& standard_output) {
  // The limit is pasted into the script so that "-f 1" splits into option and value, while the
  // program and its arguments travel as $0 and $@, which keeps their spaces. exec makes the status
  // the program's own, and && keeps it from running unlimited if ulimit fails.
  std::vector<std::string> words = {"-c", "ulimit " + limit + " && exec \"$0\" \"$@\"",
                                    program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunSpawned("/bin/sh", words, standard_output);
}

pid_t StartPrepared(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::function<void()>& prepare,
                    const std::filesystem::path& standard_output,
                    const std::filesystem::path& standard_error) {
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // Empties the stdio buffers before they are duplicated, so that the child cannot print the
  // parent's pending text again.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    OpenAs(STDOUT_FILENO, standard_output, O_TRUNC);
    OpenAs(STDERR_FILENO, standard_error, O_TRUNC);
    // Comes after both opens so that OpenStandardOutput can replace the standard output set above.
    prepare();
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (child < 0) ADD_FAILURE() << "cannot fork for " << argv[0];
  return child;
}

SpawnedRun WaitForPrepared(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    // A signal handled by the test process only interrupts the wait, which is then taken up again.
    if (errno != EINTR) return {-1, "", ""};
  }
  return Ended(status);
}

void OpenStandardOutput(const std::filesystem::path& path, int flags) {
  OpenAs(STDOUT_FILENO, path, flags);
}

void LimitFileSize(std::uint64_t bytes) {
  std::signal(SIGXFSZ, SIG_DFL);
  // The hard limit is lowered with the soft one, so an unprivileged program cannot raise it again.
  const rlimit limit{bytes, bytes};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
}

void SignalAtFirst(const std::filesystem::path& folder, unsigned long event, int signal) {
  std::signal(signal, SIG_DFL);
  // Left open on purpose, without O_CLOEXEC: the watch lasts only as long as this descriptor,
  // which has to survive execv.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // F_SETSIG comes first, or an event could arrive as the default SIGIO. Without DN_MULTISHOT the
  // watch fires once.
  if (fd < 0 || ::fcntl(fd, F_SETSIG, signal) != 0 || ::fcntl(fd, F_NOTIFY, event) != 0) {
    ::_exit(127);
  }
}

SpawnedRun RunPrepared(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments,
                       const std::function<void()>& prepare,
                       const std::filesystem::path& standard_output) {
  const ScratchFolder folder;
  const std::filesystem::path out = standard_output.empty() ? folder / "out" : standard_output;
  const std::filesystem::path err = folder / "err";
  SpawnedRun run = WaitForPrepared(StartPrepared(program, arguments, prepare, out, err));
  if (standard_output.empty()) run.out = Contents(out);
  run.err = Contents(err);
  return run;
}

}  // namespace morvane
