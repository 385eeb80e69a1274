// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/standard_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>

namespace morvane {

namespace {

constexpr int kOutputLost = 1;

// Where the program's bytes begin in standard output when it is a regular file that they extend:
// its size before them. Nothing for anything else, whose earlier bytes a take-back would cut.
std::optional<off_t> EndOfFileBeforeWriting() {
  struct stat status {};
  if (::fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
  if (flags < 0) return std::nullopt;
  if ((flags & O_APPEND) != 0) return status.st_size;
  if (::lseek(STDOUT_FILENO, 0, SEEK_CUR) != status.st_size) return std::nullopt;
  return status.st_size;
}

// Looked up at the first write, before any of the program's bytes is there.
const std::optional<off_t>& ProgramsFirstByte() {
  static const std::optional<off_t> first = EndOfFileBeforeWriting();
  return first;
}

// Shortening a file is allowed past the file size limit too. The offset goes back with the end,
// so that a shell writing after the program leaves no hole.
void TakeBackWrittenBytes() {
  const std::optional<off_t>& first = ProgramsFirstByte();
  if (!first || ::ftruncate(STDOUT_FILENO, *first) != 0) return;
  std::ignore = ::lseek(STDOUT_FILENO, *first, SEEK_SET);
}

// 0 when whatever went through the C and C++ libraries reached standard output and its file took
// it when closed (some file systems, NFS among them, report a failed write only then); otherwise
// the errno of the failure. Standard output closed before the program started is no failure
// unless something was written to it, which then failed on its own.
int LostOutputError() {
  std::cout.flush();
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || std::cout.fail()) {
    return errno != 0 ? errno : EIO;
  }
  if (::close(STDOUT_FILENO) != 0 && errno != EBADF) return errno;
  return 0;
}

bool LostError() { return std::cerr.fail() || std::ferror(stderr) != 0; }

}  // namespace

StandardOutputLost::StandardOutputLost(int error)
    : std::runtime_error("standard output: " + std::generic_category().message(error)) {}

void WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  std::ignore = ProgramsFirstByte();
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      TakeBackWrittenBytes();
      throw StandardOutputLost(error);
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
}

void WriteStandardOutput(std::string_view text) {
  WriteStandardOutput(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

int StatusOnceOutputIsOut(const char* program, int status) {
  const int output_error = LostOutputError();
  if (output_error != 0) {
    std::fputs(program, stderr);
    std::fputs(": ", stderr);
    std::fputs(StandardOutputLost(output_error).what(), stderr);
    std::fputs("\n", stderr);
  }
  const bool lost = output_error != 0 || LostError();
  return status == 0 && lost ? kOutputLost : status;
}

}  // namespace morvane
