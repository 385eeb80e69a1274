// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading_text.h"

#include <array>
#include <cmath>
#include <string_view>

#include "model/double_chars.h"

namespace morvane {

namespace {

// Formats a value for a readout by rounding it to scientific digits first, then choosing the
// prefix from the rounded exponent. The digits are cut where that exponent says, with no further
// arithmetic on the value. Non-finite values return early, and an exponent outside the prefix
// table keeps the E form.
constexpr int kDigitsAfterFirst = 3;

// Indexed by the prefix's power of ten over 3, plus 4; micro as the ladders' labels write it.
constexpr std::array<std::string_view, 9> kPrefixes = {"p", "n", "\u00B5", "m", "",
                                                       "k", "M", "G",      "T"};
constexpr int kUnprefixed = 4;

// Rounds down where plain division would round towards zero: -1 gives -1, -3 gives -1 and -4 gives
// -2, so 0.2, with exponent -1, falls in the milli group.
int FloorDiv3(int n) { return n >= 0 ? n / 3 : -((2 - n) / 3); }

}  // namespace

std::string ReadingText(double value, Unit unit, char separator) {
  const std::string symbol = " " + std::string(UnitSymbol(unit));
  if (!std::isfinite(value))
    return (std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf") + symbol;
  // Rounded first, so that 999.96 becomes 1.000 k and not 1000 without a prefix.
  char buffer[32];
  const auto result = ScientificToChars(buffer, buffer + sizeof buffer, value, kDigitsAfterFirst);
  auto [digits, exponent] =
      SplitScientific({buffer, static_cast<std::size_t>(result.ptr - buffer)});
  const std::string sign = value < 0 ? "-" : "";
  if (value == 0) exponent = 0;
  const int group = FloorDiv3(exponent);
  const int index = group + kUnprefixed;
  if (index < 0 || index >= static_cast<int>(kPrefixes.size())) {
    return sign + digits.substr(0, 1) + separator + digits.substr(1) + "E" +
           std::to_string(exponent) + symbol;
  }
  // From one to three digits: 12340 has exponent 4 and group 1, so point is 4 - 3 + 1 = 2 and the
  // digits 1234 become 12.34 k.
  const auto point = static_cast<std::size_t>(exponent - 3 * group + 1);
  std::string number = digits.substr(0, point);
  if (point < digits.size()) number += separator + digits.substr(point);
  return sign + number + " " + std::string(kPrefixes[static_cast<std::size_t>(index)]) +
         std::string(UnitSymbol(unit));
}

}  // namespace morvane
