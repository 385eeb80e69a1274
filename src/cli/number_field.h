// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>

// A number in a table for programs: the shortest text that reads back to the very double, with
// a point (1e-05, 0.0025, -1.9999999999999998).

namespace morvane {

inline void AppendNumber(std::string& out, double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace morvane
