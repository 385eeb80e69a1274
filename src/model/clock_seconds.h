// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace morvane {

// Seconds since the epoch, 64-bit wherever the program runs: WebAssembly's time_t is 32-bit and
// ends in 2038.
using ClockSeconds = std::int64_t;

}  // namespace morvane
