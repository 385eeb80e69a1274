// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>

#include "render/arithmetic.h"

namespace morvane {

// A stored value, or the fault in its place: two routes to a value agree when both fault or
// both give the same bits.
struct StoredOutcome {
  bool faults = false;
  double value = 0;
  friend bool operator==(const StoredOutcome& a, const StoredOutcome& b) {
    return a.faults == b.faults &&
           std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
  }
};

template <typename Compute>
StoredOutcome OutcomeOf(Compute compute) {
  try {
    return {false, compute()};
  } catch (const ArithmeticFault&) {
    return {true, 0};
  }
}

}  // namespace morvane
