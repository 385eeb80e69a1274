// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <system_error>

#include "model/double_chars.h"

namespace morvane {

namespace {

constexpr int kSignificantDigits = 15;

// The value as 0.d1d2... x 10^E, rounded to 15 digits with trailing zeros dropped.
struct DecimalDigits {
  std::string digits;
  int exponent;
};

DecimalDigits RoundToSignificantDigits(double magnitude) {
  char buffer[32];
  const auto written =
      ScientificToChars(buffer, buffer + sizeof buffer, magnitude, kSignificantDigits - 1);
  // "d.ddddddddddddddde+XX": rounding has already carried into the exponent if it had to.
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  DecimalDigits result{std::string(1, text[0]) + std::string(text.substr(2, e - 2)), 0};
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  const std::string_view exponent = text.substr(e + 2);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
  if (text[e + 1] == '-') result.exponent = -result.exponent;
  ++result.exponent;
  return result;
}

std::string FixedText(const DecimalDigits& value, char separator) {
  const std::string& digits = value.digits;
  if (value.exponent <= 0) {
    return "0" + std::string(1, separator) +
           std::string(static_cast<std::size_t>(-value.exponent), '0') + digits;
  }
  const auto integerDigits = static_cast<std::size_t>(value.exponent);
  if (digits.size() <= integerDigits)
    return digits + std::string(integerDigits - digits.size(), '0');
  return digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}

std::string ScientificText(const DecimalDigits& value, char separator) {
  std::string text(1, value.digits[0]);
  if (value.digits.size() > 1) text += separator + value.digits.substr(1);
  return text + "E" + std::to_string(value.exponent - 1);
}

[[noreturn]] void Reject(const std::string& what) { throw ConversionError(what); }

// Copies the accepted text with '.' for the separator and without the '+' of the mantissa,
// which is what DoubleFromChars reads; rejects anything outside the entry grammar.
std::string NormalisedNumber(std::string_view text, char separator) {
  std::size_t pos = 0;
  const auto at = [&](auto accepts) { return pos < text.size() && accepts(text[pos]); };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto isSign = [](char c) { return c == '+' || c == '-'; };
  const auto isBlank = [](char c) { return c == ' '; };
  std::string normalised;

  while (at(isBlank)) ++pos;
  if (pos == text.size()) Reject("empty text");
  if (at(isSign)) {
    if (text[pos] == '-') normalised += '-';
    ++pos;
  }
  bool separatorSeen = false;
  bool digitSeen = false;
  for (;; ++pos) {
    if (at(isDigit)) {
      digitSeen = true;
      normalised += text[pos];
    } else if (!separatorSeen && at([&](char c) { return c == separator; })) {
      separatorSeen = true;
      normalised += '.';
    } else {
      break;
    }
  }
  if (!digitSeen) Reject("no digit before the exponent");
  if (at([](char c) { return c == 'e' || c == 'E'; })) {
    normalised += 'e';
    ++pos;
    if (at(isSign)) normalised += text[pos++];
    if (!at(isDigit)) Reject("no digit in the exponent");
    while (at(isDigit)) normalised += text[pos++];
  }
  while (at(isBlank)) ++pos;
  if (pos != text.size()) Reject("unexpected character at position " + std::to_string(pos));
  return normalised;
}

// For a number that DoubleFromChars found out of range: whether it is too large rather than
// too small, that is whether the power of ten of its leading digit is not negative.
bool TooLarge(std::string_view normalised) {
  const std::size_t e = std::min(normalised.find('e'), normalised.size());
  const std::string_view mantissa = normalised.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t leading = mantissa.find_first_not_of("-0.");
  auto power = static_cast<long long>(point) - static_cast<long long>(leading);
  if (leading < point) --power;

  // Exponents are capped far beyond any text length, so the sum cannot overflow.
  constexpr long long kCap = 1'000'000'000'000'000;
  long long exponent = 0;
  std::size_t pos = e + 1;
  const bool negative = pos < normalised.size() && normalised[pos] == '-';
  if (pos < normalised.size() && (normalised[pos] == '-' || normalised[pos] == '+')) ++pos;
  for (; pos < normalised.size(); ++pos)
    exponent = std::min(kCap, exponent * 10 + (normalised[pos] - '0'));
  return power + (negative ? -exponent : exponent) >= 0;
}

}  // namespace

std::string NumberToText(double x, char separator) {
  if (x == 0) return "0";
  // The largest doubles round up to 1.79769313486232E308, beyond the range a field can read
  // back: such a field would fail every redraw until retyped. They are written as the largest
  // 15-digit number within range instead.
  constexpr double kLargestReadable = 1.79769313486231e308;
  const DecimalDigits value = RoundToSignificantDigits(std::min(std::fabs(x), kLargestReadable));
  const std::string sign = x < 0 ? "-" : "";
  if (value.exponent >= -3 && value.exponent <= 15) return sign + FixedText(value, separator);
  return sign + ScientificText(value, separator);
}

double TextToNumber(std::string_view text, char separator) {
  const std::string normalised = NormalisedNumber(text, separator);
  double value = 0;
  const auto parsed =
      DoubleFromChars(normalised.data(), normalised.data() + normalised.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) {
    if (TooLarge(normalised)) throw MagnitudeError("magnitude beyond the range of a double");
    return normalised[0] == '-' ? -0.0 : 0.0;
  }
  return value;
}

std::string ExactEntryText(double value, char separator) {
  char buffer[40];
  const auto written = ShortestScientificToChars(buffer, buffer + sizeof buffer, value);
  // "-d.ddde+XX": the sign, the digits, and the exponent of the first digit.
  const std::string scientific(buffer, written.ptr);
  const std::size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string text = negative ? "-" : "";
  if (exponent < -4 || exponent >= 15) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += separator + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  if (exponent < 0) return text + "0" + separator + std::string(-exponent - 1, '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + separator + digits.substr(whole);
}

}  // namespace morvane
