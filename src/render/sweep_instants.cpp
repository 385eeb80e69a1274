// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/sweep_instants.h"

#include <bit>
#include <cmath>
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

// Whether a double is zero or normal, away from the subnormals that round to fewer bits.
bool ZeroOrNormal(double x) { return x == 0 || (std::isfinite(x) && std::fabs(x) >= 0x1p-1021); }

// The ladder's steps from 1 to 2 and from 5 to 10 double or halve the time base exactly, and
// each rounding of i x time base x step commutes with a scaling by two while the values before
// and after it are zero or normal doubles: the instants are then the table before's, doubled or
// halved, bit for bit. Returns false where another step of the ladder, a zero time base (whose
// sign the instants keep) or the range's ends need them taken afresh.
[[gnu::noinline]] bool ScaleInstants(SweepInstantTable& table, const SweepInstantTable& before,
                                     double time_base, double before_time_base) {
  double factor = 0;
  if (time_base == 2 * before_time_base) factor = 2;
  if (2 * time_base == before_time_base) factor = 0.5;
  if (factor == 0 || before_time_base == 0) return false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const double scaled = before[i] * factor;
    if (!ZeroOrNormal(before[i]) || !ZeroOrNormal(scaled)) return false;
    table[i] = scaled;
  }
  return true;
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
  const bool scaled =
      last && start == 0 && last_start == 0 &&
      ScaleInstants(*table, *last, time_base, std::bit_cast<double>(last_time_base));
  if (!scaled) FillInstants(*table, time_base, start);
  last = std::move(table);
  last_time_base = bits;
  last_start = start_bits;
  return last;
}

}  // namespace morvane
