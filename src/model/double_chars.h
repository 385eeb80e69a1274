// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>
#include <string_view>

// std::to_chars and std::from_chars for doubles, which every number text is built on. Where the
// C++ library lacks them (WebAssembly's), the C library's exact printf and correctly rounded
// strtod give the same texts and values; its only locale there is "C", whose point they use.

namespace morvane {

// "d.ddde+XX" with `precision` digits after the point, correctly rounded.
std::to_chars_result ScientificToChars(char* first, char* last, double value, int precision);

// The shortest "d.ddde+XX" that reads back to `value`; of several, the nearest to it.
std::to_chars_result ShortestScientificToChars(char* first, char* last, double value);

// "-2.500e-03" read back as its digits, "2500", and the power of ten of the first, -3.
struct ScientificParts {
  std::string digits;
  int exponent;
};
ScientificParts SplitScientific(std::string_view scientific);

// A decimal number without a leading '+': result_out_of_range, leaving `value`, for a magnitude
// beyond a double or one that would read as 0.
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

}  // namespace morvane
