// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cli/option_reader.h"
#include "cli/usage_error.h"
#include "model/lower_case.h"
#include "model/shown_as_data.h"
#include "model/utf8.h"
#include "worksheet/exercise_kinds.h"

namespace morvane {

namespace {

std::vector<ExerciseKind> ParseKinds(std::string_view list) {
  std::vector<ExerciseKind> kinds;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma - start);
    const std::optional<ExerciseKind> kind = ParseKind(name);
    if (!kind) {
      throw UsageError(AsWritten("--kinds", list) + ": unknown kind '" + ShownAsData(name) +
                       "' (period, amplitude, offset, phase, duty or noise)");
    }
    if (std::find(kinds.begin(), kinds.end(), *kind) != kinds.end()) {
      throw UsageError(AsWritten("--kinds", list) + ": '" + ShownAsData(name) + "' comes twice");
    }
    kinds.push_back(*kind);
    if (comma == std::string_view::npos) return kinds;
    start = comma + 1;
  }
}

std::size_t ParseVariants(std::string_view text) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || count < 1 ||
      count > kMaxVariants) {
    throw UsageError(AsWritten("--variants", text) + ": expected a whole number from 1 to " +
                     std::to_string(kMaxVariants));
  }
  return count;
}

std::time_t ParseSeed(std::string_view text) {
  std::time_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    throw UsageError(AsWritten("--seed", text) + ": expected a whole number");
  }
  return seed;
}

Language ParseLanguage(std::string_view text) {
  if (text == "fr") return Language::French;
  if (text == "en") return Language::English;
  throw UsageError(AsWritten("--lang", text) + ": expected fr or en");
}

// Well-formed UTF-8 without control characters or noncharacters: the text goes on one line of
// every page, and into the file's properties, which take no noncharacter.
bool IsPrintableText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = ReadUtf8(text, at);
    if (!character.valid || IsControlCharacter(character.code) || IsNoncharacter(character.code)) {
      return false;
    }
    at += character.length;
  }
  return true;
}

std::string PrintableText(std::string_view option, std::string_view text) {
  if (!IsPrintableText(text)) {
    throw UsageError(
        std::string(option) +
        ": expected text on one line (UTF-8, without control characters or noncharacters)");
  }
  return std::string(text);
}

std::string PdfName(std::string_view option, std::string_view name) {
  const std::string lower = LowerCase(name);
  if (lower.size() <= 4 || !lower.ends_with(".pdf")) {
    throw UsageError(AsWritten(option, name) + ": name the file .pdf");
  }
  return std::string(name);
}

}  // namespace

WorksheetOptions ParseWorksheetOptions(std::span<const std::string_view> arguments,
                                       std::time_t now) {
  WorksheetOptions options;
  WorksheetRequest& request = options.request;
  request.kinds.assign(std::begin(kAllKinds), std::end(kAllKinds));
  request.variants = 30;
  request.seed = now;
  request.language = Language::French;
  std::optional<std::string> title;
  OptionReader reader(arguments);
  while (!reader.AtEnd()) {
    const Option option = reader.Next();
    if (option.name == "--help" || option.name == "-h") {
      OptionReader::RefuseValue(option);
      options.action = WorksheetAction::ShowHelp;
      return options;
    }
    if (option.name == "--version") {
      OptionReader::RefuseValue(option);
      options.action = WorksheetAction::ShowVersion;
      return options;
    }
    const std::string_view value = reader.ValueOf(option);
    if (option.name == "--kinds") {
      request.kinds = ParseKinds(value);
    } else if (option.name == "--variants") {
      request.variants = ParseVariants(value);
    } else if (option.name == "--seed") {
      request.seed = ParseSeed(value);
    } else if (option.name == "--lang") {
      request.language = ParseLanguage(value);
    } else if (option.name == "--title") {
      title = PrintableText("--title", value);
    } else if (option.name == "--class") {
      request.class_name = PrintableText("--class", value);
    } else if (option.name == "--key") {
      options.key_output = PdfName("--key", value);
    } else if (option.name == "--output" || option.name == "-o") {
      options.output = PdfName(option.name, value);
    } else {
      throw UsageError("unknown option '" + ShownAsData(option.name) + "'");
    }
  }
  if (options.output.empty()) throw UsageError("no output file: give -o FILE.pdf");
  request.title = title.value_or(std::string(kDefaultTitle.In(request.language)));
  return options;
}

}  // namespace morvane
