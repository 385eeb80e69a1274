// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A decimal number held exactly, digits x 10^exponent. An exercise's readings are products and
// ratios of whole or half divisions and 1-2-5 rungs: such a number holds them without a
// double's rounding, so that the key writes them as a student works them out.

namespace morvane {

class ExactDecimal {
public:
  constexpr ExactDecimal() = default;
  ExactDecimal(std::int64_t digits, int exponent);

  // A ladder's label in `unit`: a number, a blank, one optional SI prefix and the unit, as in
  // "500 mV" (500 x 10^-3) or "2.5 s". Nothing for any other text.
  static std::optional<ExactDecimal> FromLabel(std::string_view label, std::string_view unit);

  bool IsNegative() const { return digits_ < 0; }
  // The value is Digits() x 10^Exponent(), for exact arithmetic beyond this class's.
  std::int64_t Digits() const { return digits_; }
  int Exponent() const { return exponent_; }

  // The digits are kept with no trailing zero, so equal values have equal members. The order
  // is the members', for sets, not the values'.
  auto operator<=>(const ExactDecimal&) const = default;

  friend ExactDecimal operator*(ExactDecimal a, ExactDecimal b);
  friend ExactDecimal operator-(ExactDecimal a) { return {-a.digits_, a.exponent_}; }

  // a / b when it has at most `max_digits` significant digits, else nothing: 1/(4 ms) is
  // 250 Hz, 1/(3 ms) has no such value.
  static std::optional<ExactDecimal> Quotient(ExactDecimal a, ExactDecimal b, int max_digits);

  // a / b rounded away from zero to `digits` significant digits, so that a range of that
  // half-width holds every value it stands for: 1/76 to 3 digits is 0.0132. b must not be 0.
  static ExactDecimal QuotientRoundedUp(ExactDecimal a, ExactDecimal b, int digits);

  // In fixed notation with `separator`: "0.0025", "-12.5", "40".
  std::string Text(char separator) const;

  // As Text, printed: a negative value starts with the minus sign "−", not the hyphen that
  // a number's text reads with.
  std::string Printed(char separator) const;

  // With the SI prefix that puts one to three digits before the separator, and the unit:
  // "2,5 ms", "250 Hz", "−1.5 V" (the minus sign), "0 V". `unit` takes no prefix when it is
  // "%" or "°".
  std::string WithUnit(std::string_view unit, char separator) const;

  // WithUnit's parts: the power of ten of its SI prefix (-3 for 0.0025 s, "2.5 ms"; 0 for "%"
  // and "°"), the value counted in that power (0.0025 in 10^-3 is 2.5) and the prefixed unit.
  int PrefixExponent(std::string_view unit) const;
  ExactDecimal InPowerOfTen(int exponent) const { return {digits_, exponent_ - exponent}; }
  static std::string PrefixedUnit(std::string_view unit, int exponent);

private:
  std::int64_t digits_ = 0;
  int exponent_ = 0;
};

}  // namespace morvane
