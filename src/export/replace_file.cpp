#include "export/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "export/export_error.h"

namespace morvane {

namespace {

[[noreturn]] void ThrowSystemError(const std::filesystem::path& target, int error) {
  throw ExportError(target.string() + ": " + std::generic_category().message(error));
}

struct Temporary {
  int fd;
  std::filesystem::path path;
};

// A new, empty file in the target's folder, so that the final rename stays on one device.
// Created like any new file (0666 less the umask), never over an existing one.
Temporary CreateTemporaryBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  const std::string stem = ".morvane-" + std::to_string(::getpid()) + "-";
  for (;;) {
    const std::filesystem::path path =
        target.parent_path() / (stem + std::to_string(counter++) + ".tmp");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, path};
    if (errno != EEXIST) ThrowSystemError(target, errno);
  }
}

// 0 when every byte went out, otherwise the errno of the write that failed.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

void ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  const Temporary temporary = CreateTemporaryBeside(target);
  int error = WriteAll(temporary.fd, bytes);
  if (error == 0 && ::fsync(temporary.fd) != 0) error = errno;
  if (::close(temporary.fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.path.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.path.c_str());
    ThrowSystemError(target, error);
  }
}

}  // namespace morvane
