// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Gives `target` the contents `bytes`, creating it or replacing what it held. The bytes go to
// a new file beside the target, which is synced and then renamed over it, so the target is at
// every moment either its old self or complete. On failure no temporary file stays behind and
// ExportError says why.

namespace morvane {

void ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace morvane
