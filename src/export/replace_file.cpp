// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "export/export_error.h"
#include "export/final_file.h"
#include "export/signal_cleanup.h"
#include "model/shown_as_data.h"

namespace morvane {

namespace {

// The file about to be replaced, if there is one. A target that could not be written in place
// is refused before anything is created: a folder, anything but a regular file, or a file the
// user may not write (root may, as with a plain write).
std::optional<struct stat> ExistingFile(const std::filesystem::path& target,
                                        const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw ExportError(target, errno);
  }
  if (S_ISDIR(status.st_mode)) throw ExportError(target, EISDIR);
  if (!S_ISREG(status.st_mode))
    throw ExportError(ShownAsData(target.string()) + ": not a regular file");
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) throw ExportError(target, errno);
  return status;
}

struct Temporary {
  int fd;
  std::filesystem::path path;
};

// A new, empty file beside `file`, so that the final rename stays on one device. Created like
// any new file (0666 less the umask), or private when it is to take an existing file's mode.
// It is watched from before its creation, so that no signal can leave it behind.
Temporary CreateTemporaryBeside(const std::filesystem::path& target,
                                const std::filesystem::path& file, bool replacing,
                                SignalCleanup& cleanup, std::size_t slot) {
  static std::atomic<unsigned> counter{0};
  const std::string stem = ".morvane-" + std::to_string(::getpid()) + "-";
  for (;;) {
    const std::filesystem::path path =
        file.parent_path() / (stem + std::to_string(counter++) + ".tmp");
    cleanup.Watch(slot, path.c_str());
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd >= 0) return {fd, path};
    cleanup.Release(slot);
    if (errno != EEXIST) throw ExportError(target, errno);
  }
}

// The owner and group go first, since a change of owner clears the set-id bits. Only root may
// give the file another user's ownership, and only a member the group: what may not be kept
// stays ours, as on any file we create.
int TakeOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    std::ignore = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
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

// After the rename, so that the new name too survives a power cut. A folder the user may not
// read (mode -wx) cannot be opened for it, and some file systems cannot sync a folder (EINVAL):
// the file is in place either way, so neither is a failure.
void SyncFolder(const std::filesystem::path& target, const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (error != 0 && error != EINVAL) throw ExportError(target, error);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  StagedFiles files;
  files.Stage(target, bytes);
  files.Commit();
}

StagedFiles::~StagedFiles() { Discard(); }

void StagedFiles::Stage(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  const std::size_t slot = staged_.size();
  if (slot == kMaxFiles) throw std::length_error("more files staged than the signals can clean");
  staged_.reserve(kMaxFiles);
  const std::filesystem::path file = FinalFile(target);
  const std::optional<struct stat> existing = ExistingFile(target, file);
  const Temporary temporary =
      CreateTemporaryBeside(target, file, existing.has_value(), cleanup_, slot);
  int error = existing ? TakeOwnerAndMode(temporary.fd, *existing) : 0;
  if (error == 0) error = WriteAll(temporary.fd, bytes);
  if (error == 0 && ::fsync(temporary.fd) != 0) error = errno;
  if (::close(temporary.fd) != 0 && error == 0) error = errno;
  try {
    if (error != 0) throw ExportError(target, error);
    staged_.push_back({target, file, temporary.path});
  } catch (...) {
    ::unlink(temporary.path.c_str());
    cleanup_.Release(slot);
    throw;
  }
}

// A signal between two renames would leave the new first file beside the old second one: the
// signals wait until every file has its name (and the new files are what the run leaves), or
// until a rename fails (and the rest are removed as on any failure).
void StagedFiles::Commit() {
  {
    const EndingSignalsHeld held;
    for (; renamed_ < staged_.size(); ++renamed_) {
      const Staged& staged = staged_[renamed_];
      if (std::rename(staged.temporary.c_str(), staged.file.c_str()) != 0) {
        throw ExportError(staged.target, errno);
      }
      cleanup_.Release(renamed_);
    }
  }
  for (const Staged& staged : staged_) SyncFolder(staged.target, staged.file);
}

void StagedFiles::Discard() {
  for (std::size_t i = renamed_; i < staged_.size(); ++i) {
    ::unlink(staged_[i].temporary.c_str());
    cleanup_.Release(i);
  }
}

}  // namespace morvane
