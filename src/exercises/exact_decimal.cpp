// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exact_decimal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace morvane {

namespace {

// Does decimal arithmetic on an integer and a power of ten, from reading a ladder's label to
// writing a result with its unit. The constructor strips trailing zeros, and products and
// quotients are built through it, so results come out in one normal form. One prefix table serves
// both directions: FromLabel looks a symbol up to get its exponent, PrefixSymbol an exponent to
// get its symbol. WithUnit picks the prefix, shifts the value into that power of ten, then prints
// it through Printed and Text.
struct SiPrefix {
  std::string_view symbol;
  int exponent;
};

// Kept in ascending order and in steps of three without a gap: PrefixExponentFor clamps to the
// first and last rows and counts on a row for each multiple of three between them.
constexpr std::array<SiPrefix, 7> kSiPrefixes = {{
    {"n", -9},
    {"\u00B5", -6},
    {"m", -3},
    {"", 0},
    {"k", 3},
    {"M", 6},
    {"G", 9},
}};

// Without a prefix: the units a person never writes with one.
bool TakesNoPrefix(std::string_view unit) { return unit == "%" || unit == "\u00B0"; }

int DigitCount(std::int64_t digits) {
  int count = 1;
  for (std::int64_t rest = std::llabs(digits); rest >= 10; rest /= 10) ++count;
  return count;
}

// The exponent of the SI prefix for a value whose leading digit stands for 10^order.
int PrefixExponentFor(int order) {
  // Integer division drops towards zero, so a negative order is first lowered by 2 to round down:
  // -4 gives -6 / 3 * 3 = -6, and 0.00025 is written as 250 millionths.
  const int exponent = (order >= 0 ? order : order - 2) / 3 * 3;
  return std::clamp(exponent, kSiPrefixes.front().exponent, kSiPrefixes.back().exponent);
}

std::string_view PrefixSymbol(int exponent) {
  for (const SiPrefix& prefix : kSiPrefixes) {
    if (prefix.exponent == exponent) return prefix.symbol;
  }
  throw std::logic_error("no SI prefix for 10^" + std::to_string(exponent));
}

}  // namespace

ExactDecimal::ExactDecimal(std::int64_t digits, int exponent)
    : digits_(digits), exponent_(exponent) {
  // Zero has no last nonzero digit to stop at, so it skips the loop and takes exponent 0;
  // otherwise two zeros could compare unequal.
  if (digits_ == 0) exponent_ = 0;
  while (digits_ != 0 && digits_ % 10 == 0) {
    digits_ /= 10;
    ++exponent_;
  }
}

std::optional<ExactDecimal> ExactDecimal::FromLabel(std::string_view label, std::string_view unit) {
  const std::size_t blank = label.find(' ');
  if (blank == std::string_view::npos || !label.ends_with(unit)) return std::nullopt;
  const std::string_view number = label.substr(0, blank);
  // For "500 mV" in "V" the length is 6 - 1 - 3 - 1 = 1, the "m"; for "2.5 s" it is 0, which
  // matches the table's empty symbol.
  const std::string_view prefix = label.substr(blank + 1, label.size() - unit.size() - blank - 1);
  std::int64_t digits = 0;
  int exponent = 0;
  bool seen_point = false;
  for (const char c : number) {
    if (c == '.' && !seen_point) {
      seen_point = true;
    } else if (c >= '0' && c <= '9' && digits < 100'000'000) {
      // The bound is tested before the digit is added, so digits stays below 10^9.
      digits = digits * 10 + (c - '0');
      if (seen_point) --exponent;
    } else {
      return std::nullopt;
    }
  }
  if (number.empty()) return std::nullopt;
  for (const SiPrefix& si : kSiPrefixes) {
    if (si.symbol == prefix) return ExactDecimal(digits, exponent + si.exponent);
  }
  return std::nullopt;
}

ExactDecimal operator*(ExactDecimal a, ExactDecimal b) {
  return {a.digits_ * b.digits_, a.exponent_ + b.exponent_};
}

std::optional<ExactDecimal> ExactDecimal::Quotient(ExactDecimal a, ExactDecimal b, int max_digits) {
  if (b.digits_ == 0) return std::nullopt;
  // a / b is a decimal when 10^k a is a multiple of b for some k; the values here have a few
  // digits, and those that need more than int64 holds have too many digits anyway.
  std::int64_t numerator = a.digits_;
  // 1/(4 ms) tries 1, 10, then 100 = 4 x 25 at k = 2: 25 x 10^(0 + 3 - 2) is 250.
  for (int k = 0; std::llabs(numerator) <= INT64_MAX / 10; ++k, numerator *= 10) {
    if (numerator % b.digits_ != 0) continue;
    const ExactDecimal quotient(numerator / b.digits_, a.exponent_ - b.exponent_ - k);
    if (DigitCount(quotient.digits_) > max_digits) return std::nullopt;
    return quotient;
  }
  return std::nullopt;
}

ExactDecimal ExactDecimal::QuotientRoundedUp(ExactDecimal a, ExactDecimal b, int digits) {
  if (b.digits_ == 0) throw std::logic_error("a tolerance divided by zero");
  std::int64_t numerator = std::llabs(a.digits_);
  std::int64_t denominator = std::llabs(b.digits_);
  int exponent = a.exponent_ - b.exponent_;
  std::int64_t least = 1;
  for (int i = 1; i < digits; ++i) least *= 10;
  // Scale the quotient into [10^(digits - 1), 10^digits); the operands have a few digits each.
  while (numerator != 0 && numerator / denominator >= least * 10) {
    if (denominator > INT64_MAX / 10) throw std::logic_error("a quotient too wide to round");
    // The denominator grows rather than the numerator shrinking, which would lose the remainder
    // the rounding needs.
    denominator *= 10;
    ++exponent;
  }
  while (numerator != 0 && numerator / denominator < least) {
    if (numerator > INT64_MAX / 10) throw std::logic_error("a quotient too narrow to round");
    numerator *= 10;
    --exponent;
  }
  // 1/76 to 3 digits has become 10000/76 = 131 with a remainder, so 132 x 10^-4. A carry such as
  // 999 to 1000 is stripped back by the constructor.
  const std::int64_t rounded = numerator / denominator + (numerator % denominator != 0 ? 1 : 0);
  return {(a.IsNegative() != b.IsNegative()) ? -rounded : rounded, exponent};
}

std::string ExactDecimal::Text(char separator) const {
  std::string digits = std::to_string(std::llabs(digits_));
  if (exponent_ >= 0) {
    digits.append(static_cast<std::size_t>(exponent_), '0');
  } else {
    const std::size_t decimals = static_cast<std::size_t>(-exponent_);
    // 25 x 10^-4 is padded to "00025", so that the separator has a zero before it: "0.0025".
    if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
    digits.insert(digits.size() - decimals, 1, separator);
  }
  return (IsNegative() ? "-" : "") + digits;
}

std::string ExactDecimal::Printed(char separator) const {
  std::string text = Text(separator);
  if (text.starts_with('-')) text.replace(0, 1, "\u2212");
  return text;
}

std::string ExactDecimal::WithUnit(std::string_view unit, char separator) const {
  const int prefix = TakesNoPrefix(unit) ? 0 : PrefixExponent(unit);
  const std::string text = InPowerOfTen(prefix).Printed(separator);
  if (TakesNoPrefix(unit)) return text + (unit == "%" ? " " : "") + std::string(unit);
  return text + " " + PrefixedUnit(unit, prefix);
}

int ExactDecimal::PrefixExponent(std::string_view unit) const {
  if (TakesNoPrefix(unit) || digits_ == 0) return 0;
  // 0.0025 is 25 x 10^-4, so its leading digit stands for 10^(2 - 1 - 4) = 10^-3.
  return PrefixExponentFor(DigitCount(digits_) - 1 + exponent_);
}

std::string ExactDecimal::PrefixedUnit(std::string_view unit, int exponent) {
  return std::string(PrefixSymbol(exponent)) + std::string(unit);
}

}  // namespace morvane
