// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Bytes as base64 text (RFC 4648, with padding, on one line), as XML files carry pictures.

namespace morvane {

std::string Base64(std::span<const std::uint8_t> bytes);

}  // namespace morvane
