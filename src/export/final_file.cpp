// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/final_file.h"

#include <cerrno>
#include <system_error>

#include "export/export_error.h"

namespace morvane {

namespace {

// The system's own limit on a chain of symbolic links.
constexpr int kMaxLinks = 40;

// The folders resolved as far as they exist; the rest as written, "." and ".." folded.
std::filesystem::path Resolved(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  // Without an absolute path to build on, only the text can be folded, and no folder link is
  // resolved.
  if (error) return file.lexically_normal();
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : resolved;
}

}  // namespace

// Follows one link a turn. A name that does not exist or cannot be examined does not count as a
// link, so it comes back as it stands.
std::filesystem::path FinalFile(const std::filesystem::path& target) {
  std::filesystem::path current = target;
  for (int links = 0; links < kMaxLinks; ++links) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) {
      return current;
    }
    const std::filesystem::path link = std::filesystem::read_symlink(current, error);
    if (error) throw ExportError(target, error.value());
    // A relative link counts from the folder that holds it: /a/b pointing to c/d gives /a/c/d.
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  // Links that circle, such as a to b to a, end here too.
  throw ExportError(target, ELOOP);
}

bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
  std::filesystem::path first_file;
  std::filesystem::path second_file;
  try {
    first_file = FinalFile(first);
    second_file = FinalFile(second);
  } catch (const ExportError&) {
    return false;
  }
  std::error_code error;
  // Fails when neither file exists yet, so the error is ignored and the paths decide.
  if (std::filesystem::equivalent(first_file, second_file, error)) return true;
  return Resolved(first_file) == Resolved(second_file);
}

}  // namespace morvane
