// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Where the bytes written under a name land: the name itself, or the end of its chain of symbolic
// links, which may not exist yet.

namespace morvane {

// Throws ExportError for a chain of links too long to follow.
std::filesystem::path FinalFile(const std::filesystem::path& target);

// True when writing under either name would write the same file: the same final file by its
// absolute path with every link and "." or ".." resolved, or the same existing file by device
// and inode (a hard link). False when a chain of links cannot be followed: writing under that
// name then fails with the reason.
bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace morvane
