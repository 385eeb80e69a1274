// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "export/child_process.h"
#include "export/export_error.h"
#include "export/replace_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

// What no test process may do to itself: give up root, run under a file size limit, end by a
// signal. Each case runs the replace in a forked child and judges the folder it leaves.

namespace morvane {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr std::string_view kOld = "the picture saved before";

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// In the child: 0 when the replace throws exactly `expected`, 1 otherwise (said on stderr).
int ReplaceFailsWith(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                     const std::string& expected) {
  try {
    ReplaceFile(target, bytes);
    std::fprintf(stderr, "the replace succeeded\n");
  } catch (const ExportError& error) {
    if (error.what() == expected) return 0;
    std::fprintf(stderr, "thrown: %s\n", error.what());
  }
  return 1;
}

std::string SystemText(const std::filesystem::path& target, int error) {
  return target.string() + ": " + std::strerror(error);
}

// As a user without write permission on the file, in a folder where anyone may create files:
// refused as a plain write would be. Root may write anything, so the child gives up root.
TEST(ReplaceFileInChild, FileWithoutWritePermissionIsRefused) {
  ScratchFolder folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  const std::filesystem::path target = folder / "oscillogram01.bmp";
  WriteText(target, kOld);
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

  const int status = RunInChild([&] {
    if (::geteuid() == 0 && (::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)) return 2;
    return ReplaceFailsWith(target, Bytes("new"), SystemText(target, EACCES));
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(FileBytes(target), Bytes(kOld));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"oscillogram01.bmp"});
}

// Under `ulimit -f` with the signal's default action, which would end the process: the write
// fails with the system's reason instead, and no temporary file stays.
TEST(ReplaceFileInChild, FileSizeLimitIsAWriteError) {
  ScratchFolder folder;
  const std::filesystem::path target = folder / "oscillogram01.bmp";
  WriteText(target, kOld);

  const int status = RunInChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    return ReplaceFailsWith(target, std::vector<std::uint8_t>(20000, 'x'),
                            SystemText(target, EFBIG));
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(FileBytes(target), Bytes(kOld));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"oscillogram01.bmp"});
  // The signal's handling is the caller's again once the replace is over.
  EXPECT_EQ(std::signal(SIGXFSZ, SIG_DFL), SIG_DFL);
}

std::size_t TemporaryFiles(const ScratchFolder& folder) {
  std::size_t count = 0;
  for (const std::string& name : folder.Names()) count += name.ends_with(".tmp") ? 1 : 0;
  return count;
}

// Stops the child once `temporaries` of its temporary files exist; false when the child ended
// first.
bool StopWhileWriting(pid_t child, const ScratchFolder& folder, std::size_t temporaries = 1) {
  int status = 0;
  while (TemporaryFiles(folder) < temporaries) {
    if (::waitpid(child, &status, WNOHANG) == child) return false;
  }
  ::kill(child, SIGSTOP);
  ::waitpid(child, &status, WUNTRACED);
  return TemporaryFiles(folder) == temporaries;
}

// A signal that ends the process while the picture is being written: the temporary file goes,
// the old file stays as it was, and the process ends by that signal, as without the replace.
// The child is stopped in the middle of the write, which a large file makes long, before it
// gets the signal; a child quicker than the test is started again.
TEST(ReplaceFileInChild, EndingSignalDuringTheWriteRemovesTheTemporaryFile) {
  const std::vector<std::uint8_t> large(64 << 20, 'x');
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(strsignal(signal));
    bool caught = false;
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
      ScratchFolder folder;
      const std::filesystem::path target = folder / "oscillogram01.bmp";
      WriteText(target, kOld);
      const pid_t child = StartChild([&] {
        for (const int ending : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(ending, SIG_DFL);
        ReplaceFile(target, large);
        return 0;
      });
      caught = StopWhileWriting(child, folder);
      ::kill(child, signal);
      ::kill(child, SIGCONT);
      const int status = WaitForChild(child);
      if (!caught) continue;

      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), signal);
      EXPECT_EQ(FileBytes(target), Bytes(kOld));
      EXPECT_EQ(folder.Names(), std::set<std::string>{"oscillogram01.bmp"});
    }
    EXPECT_TRUE(caught) << "the child always finished before it could be stopped";
  }
}

// Two files staged together: the signal removes both temporaries, the first one complete.
TEST(ReplaceFileInChild, EndingSignalWhileStagingAPairRemovesBothTemporaryFiles) {
  const std::vector<std::uint8_t> large(64 << 20, 'x');
  bool caught = false;
  for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
    ScratchFolder folder;
    const std::filesystem::path picture = folder / "pic.png";
    WriteText(picture, kOld);
    const pid_t child = StartChild([&] {
      std::signal(SIGTERM, SIG_DFL);
      StagedFiles files;
      files.Stage(picture, Bytes("new picture"));
      files.Stage(folder / "s.csv", large);
      files.Commit();
      return 0;
    });
    caught = StopWhileWriting(child, folder, 2);
    ::kill(child, SIGTERM);
    ::kill(child, SIGCONT);
    const int status = WaitForChild(child);
    if (!caught) continue;

    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(FileBytes(picture), Bytes(kOld));
    EXPECT_EQ(folder.Names(), std::set<std::string>{"pic.png"});
  }
  EXPECT_TRUE(caught) << "the child always finished before it could be stopped";
}

}  // namespace
}  // namespace morvane
