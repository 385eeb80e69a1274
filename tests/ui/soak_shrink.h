// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Shrinking a failing list of events to a short one that still fails, for a readable report.

namespace morvane {

// The index of the event after which a replay of the list failed, or nothing if it passed.
template <typename Event>
using ReplayFailure = std::function<std::optional<std::size_t>(const std::vector<Event>&)>;

// Removes runs of events, halving the run length down to single events, and keeps every
// removal after which the replay still fails; what follows the failing event is dropped.
// Stops early at `deadline`, with the shortest list found so far.
template <typename Event>
std::vector<Event> Shrink(std::vector<Event> events, const ReplayFailure<Event>& replay,
                          std::chrono::steady_clock::time_point deadline) {
  for (std::size_t run = events.size() / 2; run >= 1; run /= 2) {
    for (std::size_t start = 0; start < events.size();) {
      if (std::chrono::steady_clock::now() > deadline) return events;
      std::vector<Event> fewer(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
      const std::size_t end = std::min(events.size(), start + run);
      fewer.insert(fewer.end(), events.begin() + static_cast<std::ptrdiff_t>(end), events.end());
      const std::optional<std::size_t> failed = fewer.empty() ? std::nullopt : replay(fewer);
      if (failed) {
        fewer.resize(*failed + 1);
        events = std::move(fewer);
      } else {
        start += run;
      }
    }
  }
  return events;
}

}  // namespace morvane
