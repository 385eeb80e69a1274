// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/quantity_text.h"

#include <array>
#include <optional>

#include "model/double_chars.h"
#include "model/number_text.h"

namespace morvane {

namespace {

constexpr char kPoint = '.';

struct SiPrefix {
  std::string_view symbol;
  int exponent;
};

// The micro sign U+00B5, the Greek mu U+03BC that some keyboards give for it, and "u".
constexpr std::array<SiPrefix, 9> kSiPrefixes = {{
    {"n", -9},
    {"u", -6},
    {"\u00B5", -6},
    {"\u03BC", -6},
    {"m", -3},
    {"k", 3},
    {"K", 3},
    {"M", 6},
    {"G", 9},
}};

struct UnitSpelling {
  Unit unit;
  std::string_view spelling;
};

// The first spelling of each unit is its symbol.
constexpr std::array<UnitSpelling, 9> kUnitSpellings = {{
    {Unit::Hertz, "Hz"},
    {Unit::Hertz, "hz"},
    {Unit::Hertz, "HZ"},
    {Unit::Volt, "V"},
    {Unit::Volt, "v"},
    {Unit::Second, "s"},
    {Unit::Degree, "\u00B0"},
    {Unit::Degree, "deg"},
    {Unit::Percent, "%"},
}};

bool TakesPrefixes(Unit unit) { return unit != Unit::Degree && unit != Unit::Percent; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the number at the start of `text` ends: blanks, sign, digits with a point, exponent.
// TextToNumber decides whether what lies before is a number.
std::size_t NumeralEnd(std::string_view text) {
  std::size_t pos = 0;
  const auto at = [&](auto accepts) { return pos < text.size() && accepts(text[pos]); };
  while (at([](char c) { return c == ' '; })) ++pos;
  if (at([](char c) { return c == '+' || c == '-'; })) ++pos;
  while (at([](char c) { return IsDigit(c) || c == kPoint; })) ++pos;
  if (at([](char c) { return c == 'e' || c == 'E'; })) {
    std::size_t exponent = pos + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      pos = exponent;
      while (at(IsDigit)) ++pos;
    }
  }
  return pos;
}

// The prefix's power of ten for `suffix`, which is a prefix alone or a prefix and a spelling
// of the unit; nothing for anything else.
struct Suffix {
  int exponent;
  bool has_unit;
};

std::optional<Suffix> ReadSuffix(std::string_view suffix, Unit unit) {
  for (const UnitSpelling& spelling : kUnitSpellings) {
    if (spelling.unit != unit || !suffix.ends_with(spelling.spelling)) continue;
    const std::string_view prefix = suffix.substr(0, suffix.size() - spelling.spelling.size());
    if (prefix.empty()) return Suffix{0, true};
    if (!TakesPrefixes(unit)) continue;
    for (const SiPrefix& si : kSiPrefixes) {
      if (prefix == si.symbol) return Suffix{si.exponent, true};
    }
  }
  if (!TakesPrefixes(unit)) return std::nullopt;
  for (const SiPrefix& si : kSiPrefixes) {
    if (suffix == si.symbol) return Suffix{si.exponent, false};
  }
  return std::nullopt;
}

// The numeral with its exponent raised by `extra`, so that the prefix scales exactly: "0.1m"
// is the double nearest to 1e-4, not the product of two rounded doubles.
std::string WithExponentRaised(std::string_view numeral, int extra) {
  const std::size_t e = numeral.find_first_of("eE");
  if (e == std::string_view::npos) return std::string(numeral) + "E" + std::to_string(extra);
  // Exponents are capped far beyond any double, so the sum cannot overflow.
  constexpr long long kCap = 1'000'000'000'000'000;
  std::size_t pos = e + 1;
  const bool negative = numeral[pos] == '-';
  if (numeral[pos] == '-' || numeral[pos] == '+') ++pos;
  long long exponent = 0;
  for (; pos < numeral.size() && IsDigit(numeral[pos]); ++pos) {
    exponent = std::min(kCap, exponent * 10 + (numeral[pos] - '0'));
  }
  return std::string(numeral.substr(0, e)) + "E" +
         std::to_string((negative ? -exponent : exponent) + extra);
}

// U+2212, the minus sign of typeset texts, as the number's "-".
std::string WithHyphenMinus(std::string_view text) {
  constexpr std::string_view kMinusSign = "\u2212";
  std::string hyphened(text);
  for (std::size_t at; (at = hyphened.find(kMinusSign)) != std::string::npos;) {
    hyphened.replace(at, kMinusSign.size(), "-");
  }
  return hyphened;
}

std::string WithoutBlanks(std::string_view text) {
  std::string compact;
  for (const char c : text) {
    if (c != ' ') compact += c;
  }
  return compact;
}

}  // namespace

QuantityReading ReadQuantity(std::string_view typed, Unit unit) {
  const std::string hyphened = WithHyphenMinus(typed);
  const std::string_view text = hyphened;
  const std::size_t end = NumeralEnd(text);
  const std::string_view numeral = text.substr(0, end);
  const std::string suffix = WithoutBlanks(text.substr(end));
  const std::optional<Suffix> read_suffix =
      suffix.empty() ? Suffix{0, false} : ReadSuffix(suffix, unit);
  try {
    const std::string number = read_suffix && read_suffix->exponent != 0
                                   ? WithExponentRaised(numeral, read_suffix->exponent)
                                   : std::string(numeral);
    const double value = TextToNumber(number, kPoint);
    if (!read_suffix) return {QuantityStatus::WrongUnit};
    return {QuantityStatus::Read, value, read_suffix->has_unit, suffix.empty()};
  } catch (const MagnitudeError&) {
    return {QuantityStatus::TooLarge};
  } catch (const ConversionError&) {
    return {QuantityStatus::NotANumber};
  }
}

std::string_view UnitSymbol(Unit unit) {
  for (const UnitSpelling& spelling : kUnitSpellings) {
    if (spelling.unit == unit) return spelling.spelling;
  }
  return {};
}

std::string QuantityText(double value, Unit unit) {
  // The shortest digits that read back to the value, as d.ddde±x.
  char buffer[32];
  const auto result = ShortestScientificToChars(buffer, buffer + sizeof buffer, value);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto [digits, exponent] = SplitScientific(scientific);
  // The prefix that leaves one to three digits before the point, where there is one; micro as
  // the ladders' labels write it.
  int prefix_exponent = 0;
  std::string_view prefix;
  if (TakesPrefixes(unit) && value != 0) {
    const int wanted = (exponent >= 0 ? exponent : exponent - 2) / 3 * 3;
    for (const SiPrefix& si : kSiPrefixes) {
      if (si.exponent == wanted && si.symbol != "u" && si.symbol != "\u03BC" && si.symbol != "K") {
        prefix_exponent = wanted;
        prefix = si.symbol;
        break;
      }
    }
  }
  // Moving the point by a power of ten is exact in decimal text.
  const std::string sign = value < 0 ? "-" : "";
  const int point = exponent - prefix_exponent + 1;  // digits before the point
  std::string number;
  if (point <= 0) {
    number = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    number = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    number = digits.substr(0, static_cast<std::size_t>(point)) + "." +
             digits.substr(static_cast<std::size_t>(point));
  }
  if (number.size() > 24) {
    return sign + std::string(scientific.substr(value < 0 ? 1 : 0)) + std::string(UnitSymbol(unit));
  }
  return sign + number + std::string(prefix) + std::string(UnitSymbol(unit));
}

}  // namespace morvane
