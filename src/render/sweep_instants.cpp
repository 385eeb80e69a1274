// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/sweep_instants.h"

#include <bit>
#include <cstdint>

namespace morvane {

namespace {

// Out of line, away from the caller's shared pointers: in WebAssembly every call within reach
// of a handler, the cleanup of a local included, goes out through JavaScript.
[[gnu::noinline]] void FillInstants(SweepInstantTable& table, double time_base, double start) {
  for (int i = 0; i < kSamplesPerSweep; ++i) {
    table[static_cast<std::size_t>(i)] =
        start == 0 ? SweepInstant(time_base, i) : SweepInstant(time_base, i, start);
  }
}

}  // namespace

std::shared_ptr<const SweepInstantTable> SweepInstants(double time_base, double start) {
  static std::shared_ptr<const SweepInstantTable> last;
  static std::uint64_t last_time_base = 0;
  static std::uint64_t last_start = 0;
  // Bit for bit: -0 and +0 are two time bases to the arithmetic.
  const auto bits = std::bit_cast<std::uint64_t>(time_base);
  const auto start_bits = std::bit_cast<std::uint64_t>(start);
  if (last && bits == last_time_base && start_bits == last_start) return last;
  auto table = std::make_shared<SweepInstantTable>();
  FillInstants(*table, time_base, start);
  last = std::move(table);
  last_time_base = bits;
  last_start = start_bits;
  return last;
}

}  // namespace morvane
