// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/double_chars.h"

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace morvane {

ScientificParts SplitScientific(std::string_view scientific) {
  const std::size_t e = scientific.find('e');
  ScientificParts parts{{}, 0};
  for (const char c : scientific.substr(0, e)) {
    if (c >= '0' && c <= '9') parts.digits += c;
  }
  // from_chars takes no '+', which to_chars writes before a positive exponent.
  const std::string_view exponent = scientific.substr(e + 1);
  std::from_chars(exponent.data() + (exponent[0] == '+' ? 1 : 0), exponent.data() + exponent.size(),
                  parts.exponent);
  return parts;
}

#if defined(__cpp_lib_to_chars)

std::to_chars_result ScientificToChars(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

std::to_chars_result ShortestScientificToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value, std::chars_format::scientific);
}

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

namespace {

std::to_chars_result Copied(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size())
    return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

std::string Scientific(double value, int precision) {
  char buffer[40];
  const int size = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
  return std::string(buffer, static_cast<std::size_t>(size));
}

bool ReadsBackTo(const std::string& text, double value) {
  return std::strtod(text.c_str(), nullptr) == value;
}

// `text` ("d.ddde+XX") with its last digit moved by `step`, carrying; empty where that leaves
// the digits' count.
std::string LastDigitMoved(const std::string& text, int step) {
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  for (std::size_t i = mantissa.size(); i-- > 0;) {
    char& digit = mantissa[i];
    if (digit < '0' || digit > '9') continue;
    if (step > 0 && digit == '9') {
      digit = '0';
    } else if (step < 0 && digit == '0') {
      digit = '9';
    } else {
      digit = static_cast<char>(digit + step);
      const std::size_t lead = mantissa[0] == '-' ? 1 : 0;
      if (mantissa[lead] == '0' && mantissa.size() > lead + 1) return "";
      return mantissa + text.substr(e);
    }
  }
  return "";
}

}  // namespace

std::to_chars_result ScientificToChars(char* first, char* last, double value, int precision) {
  return Copied(first, last, Scientific(value, precision));
}

// With as many digits as it takes, the nearest text reads back unless the value sits at a power
// of two, whose interval is narrower below: the next text up may then read back where the
// nearest does not.
std::to_chars_result ShortestScientificToChars(char* first, char* last, double value) {
  if (value == 0 || !std::isfinite(value)) return Copied(first, last, Scientific(value, 0));
  for (int precision = 0;; ++precision) {
    const std::string nearest = Scientific(value, precision);
    if (ReadsBackTo(nearest, value)) return Copied(first, last, nearest);
    for (const int step : {1, -1}) {
      const std::string other = LastDigitMoved(nearest, step);
      if (!other.empty() && ReadsBackTo(other, value)) return Copied(first, last, other);
    }
  }
}

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  const auto consumed = end - text.c_str();
  if (consumed == 0) return {first, std::errc::invalid_argument};
  // strtod also reports the subnormals it reads exactly enough; only infinity and a zero
  // from non-zero digits are out of range.
  if (errno == ERANGE && (std::isinf(read) || read == 0))
    return {first + consumed, std::errc::result_out_of_range};
  value = read;
  return {first + consumed, std::errc{}};
}

#endif

}  // namespace morvane
