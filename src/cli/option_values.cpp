/*
 * Turns the text of one command-line value into a quantity, a ladder index or a seed, and answers
 * a text it cannot read with an empty optional. A quantity has its SI prefix rewritten as an
 * exponent before TextToNumber reads it. A ladder value needs its shared label table filled first;
 * it is then tried as a whole number and, failing that, as a label.
 */
#include "cli/option_values.h"

#include <array>
#include <charconv>
#include <span>
#include <string>

#include "model/ladders.h"
#include "model/number_text.h"

namespace morvane {

namespace {

constexpr std::string_view kMicroSign = "\u00B5";

struct SiPrefix {
  std::string_view symbol;
  int exponent;
};

constexpr std::array<SiPrefix, 7> kSiPrefixes = {{
    {"n", -9},
    {"u", -6},
    {kMicroSign, -6},
    {"m", -3},
    {"k", 3},
    {"M", 6},
    {"G", 9},
}};

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  Integer value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12ms" is refused rather than read as 12, as is a number
  // too large for the type. from_chars takes neither a leading blank nor a plus sign.
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// The label as typed on a command line: no blanks, and "u" may stand for the micro sign.
bool SameLabel(std::string_view typed, std::string_view label) {
  std::string compact;
  for (const char c : typed) {
    if (c != ' ') compact += c;
  }
  std::string expected;
  for (const char c : label) {
    if (c != ' ') expected += c;
  }
  if (compact == expected) return true;
  const std::size_t micro = expected.find(kMicroSign);
  if (micro == std::string::npos) return false;
  // For the label "5 µs", expected is "5µs" by now and becomes "5us".
  return compact == expected.replace(micro, kMicroSign.size(), "u");
}

std::optional<int> ParseRung(std::string_view text, std::span<const std::string_view> labels) {
  // A whole number is always an index: one outside the ladder, such as -1, is refused here and
  // never compared with the labels.
  if (const std::optional<int> index = ParseInteger<int>(text)) {
    if (*index >= 0 && static_cast<std::size_t>(*index) < labels.size()) return index;
    return std::nullopt;
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (SameLabel(text, labels[i])) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ParseQuantity(std::string_view text) {
  // The prefix becomes a decimal exponent, so that "0.1m" is the double nearest to 1e-4
  // rather than the product of two rounded doubles.
  std::string number(text);
  for (const SiPrefix& prefix : kSiPrefixes) {
    if (!text.ends_with(prefix.symbol)) continue;
    const std::string_view mantissa = text.substr(0, text.size() - prefix.symbol.size());
    // The prefix supplies the only exponent: "1.5k" becomes "1.5E3", but "1e3k" would become
    // "1e3E3", so it is refused.
    if (mantissa.find_first_of("eE") != std::string_view::npos) return std::nullopt;
    number = std::string(mantissa) + "E" + std::to_string(prefix.exponent);
    break;
  }
  try {
    return TextToNumber(number, '.');
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

std::optional<int> ParseBasedetempsRung(std::string_view text) {
  FillBasedetempsLabels();
  return ParseRung(text, LibellesBasedetemps);
}

std::optional<int> ParseGainRung(std::string_view text) {
  FillGainLabels();
  return ParseRung(text, LibellesGain);
}

std::optional<std::time_t> ParseSeed(std::string_view text) {
  return ParseInteger<std::time_t>(text);
}

}  // namespace morvane
