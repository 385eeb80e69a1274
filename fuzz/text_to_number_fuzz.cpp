// SPDX-License-Identifier: GPL-3.0-or-later
// Entry reading against an independent matcher of the number grammar and the C library's
// strtod, and number writing read back against printf's rounding to 15 significant digits.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <regex>
#include <string>

#include "model/number_text.h"

namespace {

using morvane::ConversionError;
using morvane::NumberToText;
using morvane::TextToNumber;

void Require(bool holds, const char* what, const std::string& text) {
  if (holds) return;
  std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
  std::abort();
}

const std::regex& Grammar(char separator) {
  static const std::regex comma(R"( *[+-]?([0-9]+,?[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)? *)");
  static const std::regex point(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *)");
  return separator == ',' ? comma : point;
}

// The C library reads a point whatever our separator; the program never sets a locale.
double StrtodWithSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == separator) c = '.';
  }
  return std::strtod(text.c_str(), nullptr);
}

// Accepted exactly when the grammar matches and the value fits a double; the value is the
// correctly rounded one, where a value too small for a double may also become 0.
void CheckReading(const std::string& text, char separator) {
  const bool matches = std::regex_match(text, Grammar(separator));
  const double expected = matches ? StrtodWithSeparator(text, separator) : 0;
  double value = 0;
  try {
    value = TextToNumber(text, separator);
  } catch (const ConversionError&) {
    Require(!matches || std::isinf(expected), "rejected a number of the grammar", text);
    return;
  }
  Require(matches, "accepted a text outside the grammar", text);
  Require(std::isfinite(value), "accepted a non-finite value", text);
  const bool underflow = std::fabs(expected) < std::numeric_limits<double>::min() && value == 0;
  Require(value == expected || underflow, "read a different value than strtod", text);
}

// The written text reads back as the value rounded to 15 significant digits, or, when that
// rounding leaves the double range, as the largest 15-digit number within it.
void CheckWriting(double x, char separator) {
  const std::string text = NumberToText(x, separator);
  Require(std::regex_match(text, Grammar(separator)), "wrote a text outside the grammar", text);
  char rounded[40];
  std::snprintf(rounded, sizeof rounded, "%.14e", x);
  double expected = std::strtod(rounded, nullptr);
  if (std::isinf(expected)) expected = std::copysign(1.79769313486231e308, x);
  try {
    Require(TextToNumber(text, separator) == expected, "read back another value", text);
  } catch (const ConversionError&) {
    Require(false, "could not read back a written number", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] == '.' ? '.' : ',';
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckReading(text, separator);

  std::uint64_t bits = 0;
  std::memcpy(&bits, text.data(), std::min(text.size(), sizeof bits));
  const double x = std::bit_cast<double>(bits);
  if (std::isfinite(x)) CheckWriting(x, separator);
  return 0;
}
