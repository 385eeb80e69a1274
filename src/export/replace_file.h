// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "export/signal_cleanup.h"

// Gives `target` the contents `bytes`, creating it or replacing what it held. The bytes go to
// a new file beside the target, which is synced and then renamed over it, so the target is at
// every moment either its old self or complete. On failure no temporary file stays behind and
// ExportError says why.

namespace morvane {

void ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// Files that go together (a picture and its samples, the sheets and their key): written both or
// neither. Each is staged as ReplaceFile writes it, complete and synced beside its target; only
// Commit renames them over their targets, in the order staged. A staging destroyed before its
// Commit (a failure, an exception) removes its files and leaves every target as it was. Once
// everything is staged, only a rename can still fail, which a folder that changes under the
// program alone causes. A signal that ends the process leaves every target as it was when it
// comes before Commit, and every target new when it comes during the renames, which it waits
// for; either way no temporary file stays. One staging at a time in the process (see
// SignalCleanup).
class StagedFiles {
public:
  static constexpr std::size_t kMaxFiles = SignalCleanup::kMaxWatched;

  StagedFiles() = default;
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // Throws ExportError, leaving the files staged before as they were. At most kMaxFiles.
  void Stage(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
  // Throws ExportError; the targets renamed before the failure keep their new contents.
  void Commit();

private:
  struct Staged {
    std::filesystem::path target;     // as the user named it
    std::filesystem::path file;       // the end of its chain of symbolic links
    std::filesystem::path temporary;  // beside `file`
  };

  void Discard();

  SignalCleanup cleanup_;
  std::vector<Staged> staged_;
  std::size_t renamed_ = 0;  // the first staged_ not yet renamed
};

}  // namespace morvane
