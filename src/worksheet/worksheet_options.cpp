// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "exercises/exercise_kinds.h"
#include "model/lower_case.h"
#include "model/shown_as_data.h"
#include "model/utf8.h"
#include "settings/option_reader.h"
#include "settings/usage_error.h"

namespace morvane {

namespace {

// "phase, period": blanks around a name are the list's layout, not the name's.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<ExerciseKind> ParseKinds(std::string_view list) {
  std::vector<ExerciseKind> kinds;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name = Trimmed(list.substr(start, comma - start));
    const std::optional<ExerciseKind> kind = ParseKind(name);
    if (!kind) {
      throw UsageError(Message::usage_unknown_kind,
                       {AsWritten("--kinds", list), ShownAsData(name)});
    }
    if (std::find(kinds.begin(), kinds.end(), *kind) != kinds.end()) {
      throw UsageError(Message::usage_kind_twice, {AsWritten("--kinds", list), ShownAsData(name)});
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
    throw UsageError(Message::usage_expected_whole_number_range,
                     {AsWritten("--variants", text), "1", std::to_string(kMaxVariants)});
  }
  return count;
}

std::time_t ParseSeed(std::string_view text) {
  std::time_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    throw UsageError(Message::usage_expected_whole_number, {AsWritten("--seed", text)});
  }
  return seed;
}

std::size_t ParsePerPage(std::string_view text) {
  if (text == "1" || text == "2" || text == "3") return static_cast<std::size_t>(text[0] - '0');
  throw UsageError(Message::usage_expected_per_page, {AsWritten("--per-page", text)});
}

// Any language of the table, by its code.
Language ParseLanguage(std::string_view text) {
  if (const std::optional<Language> language = LanguageOfCode(text)) return *language;
  Choices codes;
  for (const Language language : AllLanguages()) codes.items.emplace_back(About(language).code);
  throw UsageError(Message::usage_expected_language, {AsWritten("--lang", text), codes});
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
    throw UsageError(Message::usage_expected_line, {std::string(option)});
  }
  return std::string(text);
}

bool HasExtension(std::string_view name, std::string_view extension) {
  const std::string lower = LowerCase(name);
  return lower.size() > extension.size() && lower.ends_with(extension);
}

std::string PdfName(std::string_view option, std::string_view name) {
  if (!HasExtension(name, ".pdf"))
    throw UsageError(Message::usage_name_pdf, {AsWritten(option, name)});
  return std::string(name);
}

WorksheetFormat ParseFormat(std::string_view text) {
  if (text == "pdf") return WorksheetFormat::Pdf;
  if (text == "moodle") return WorksheetFormat::Moodle;
  throw UsageError(Message::usage_expected_format, {AsWritten("--format", text)});
}

// The output's extension says the format; --format, where it says nothing.
WorksheetFormat OutputFormat(std::string_view option, std::string_view output,
                             std::optional<WorksheetFormat> asked) {
  std::optional<WorksheetFormat> named;
  if (HasExtension(output, ".pdf")) named = WorksheetFormat::Pdf;
  if (HasExtension(output, ".xml")) named = WorksheetFormat::Moodle;
  if (named && asked && named != asked) {
    throw UsageError(
        Message::usage_format_conflict,
        {AsWritten(option, output), *named == WorksheetFormat::Pdf ? "pdf" : "moodle"});
  }
  if (named) return *named;
  if (asked) return *asked;
  throw UsageError(Message::usage_format_unknown, {AsWritten(option, output)});
}

}  // namespace

WorksheetOptions ParseWorksheetOptions(std::span<const std::string_view> arguments,
                                       std::time_t now) {
  WorksheetOptions options;
  WorksheetRequest& request = options.request;
  request.kinds.assign(std::begin(kAllKinds), std::end(kAllKinds));
  request.variants = 30;
  request.seed = now;
  request.language = Language::fr;
  request.per_page = 3;
  std::optional<std::string> title;
  bool per_page_given = false;
  std::optional<WorksheetFormat> format;
  std::string output_option;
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
    } else if (option.name == "--per-page") {
      request.per_page = ParsePerPage(value);
      per_page_given = true;
    } else if (option.name == "--lang") {
      request.language = ParseLanguage(value);
    } else if (option.name == "--title") {
      title = PrintableText("--title", value);
    } else if (option.name == "--class") {
      request.class_name = PrintableText("--class", value);
    } else if (option.name == "--key") {
      options.key_output = PdfName("--key", value);
    } else if (option.name == "--output" || option.name == "-o") {
      options.output = std::string(value);
      output_option = std::string(option.name);
    } else if (option.name == "--format") {
      format = ParseFormat(value);
    } else {
      throw UsageError(Message::usage_unknown_option, {ShownAsData(option.name)});
    }
  }
  if (options.output.empty()) throw UsageError(Message::usage_no_worksheet_output);
  options.format = OutputFormat(output_option, options.output, format);
  if (options.format == WorksheetFormat::Moodle && !options.key_output.empty()) {
    throw UsageError(Message::usage_bank_key, {ShownAsData(options.key_output)});
  }
  if (options.format == WorksheetFormat::Moodle && per_page_given) {
    throw UsageError(Message::usage_bank_per_page);
  }
  request.title = title.value_or(std::string(Text(Message::sheet_default_title, request.language)));
  return options;
}

}  // namespace morvane
