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
  // Only spaces are stripped; a tab stays part of the name. For " phase " the first letter is at 1
  // and the last at 5, so 5 - 1 + 1 = 5 characters are kept.
  const std::size_t first = text.find_first_not_of(' ');
  // An empty or all-blank name ends here: substr would throw std::out_of_range when given npos as
  // its start.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The kinds keep the order they were typed in. The first pass either stores a kind or throws, so a
// list that is returned holds at least one.
std::vector<ExerciseKind> ParseKinds(std::string_view list) {
  std::vector<ExerciseKind> kinds;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    // With "period, phase" the first comma is at 6 and gives "period"; the next pass starts at 7
    // and trims " phase". On the last name comma is npos, and substr cuts the oversized length at
    // the end of the list. After a trailing comma start equals the list's size, which substr still
    // accepts, giving an empty name.
    const std::string_view name = Trimmed(list.substr(start, comma - start));
    const std::optional<ExerciseKind> kind = ParseKind(name);
    if (!kind) {
      throw UsageError(AsWritten("--kinds", list) + ": unknown kind '" + ShownAsData(name) +
                       "' (period, amplitude, offset, phase, duty or noise)");
    }
    // Compared as kinds and not as text, so two spellings that parse to the same kind count as a
    // repeat.
    if (std::find(kinds.begin(), kinds.end(), *kind) != kinds.end()) {
      throw UsageError(AsWritten("--kinds", list) + ": '" + ShownAsData(name) + "' comes twice");
    }
    kinds.push_back(*kind);
    // Tested after the push, so that the last name, which no comma follows, is stored too.
    if (comma == std::string_view::npos) return kinds;
    start = comma + 1;
  }
}

std::size_t ParseVariants(std::string_view text) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // from_chars stops quietly at the first character it cannot use: "30x" yields 30 with end on the
  // x, hence the test that all the text was read. A number too large for the type comes back as an
  // error, and 0 falls to the lower bound.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || count < 1 ||
      count > kMaxVariants) {
    throw UsageError(AsWritten("--variants", text) + ": expected a whole number from 1 to " +
                     std::to_string(kMaxVariants));
  }
  return count;
}

// Read straight into time_t, so the range, and whether a minus sign is taken, are those of the
// platform's type. "12.5" is refused because reading stops at the point.
std::time_t ParseSeed(std::string_view text) {
  std::time_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    throw UsageError(AsWritten("--seed", text) + ": expected a whole number");
  }
  return seed;
}

std::size_t ParsePerPage(std::string_view text) {
  // The whole text is compared, so "03" and " 2" are refused, and the subtraction sees a single
  // digit: '3' - '0' is 3.
  if (text == "1" || text == "2" || text == "3") return static_cast<std::size_t>(text[0] - '0');
  throw UsageError(AsWritten("--per-page", text) + ": expected 1, 2 or 3");
}

Language ParseLanguage(std::string_view text) {
  if (text == "fr") return Language::French;
  if (text == "en") return Language::English;
  throw UsageError(AsWritten("--lang", text) + ": expected fr or en");
}

// Well-formed UTF-8 without control characters or noncharacters: the text goes on one line of
// every page, and into the file's properties, which take no noncharacter.
bool IsPrintableText(std::string_view text) {
  // The step is the character's length in bytes, not 1, so each read starts on a character's first
  // byte. An empty text skips the loop and counts as printable.
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = ReadUtf8(text, at);
    // Validity is tested first: the code is looked at, and the length used to advance, only for a
    // well-formed character.
    if (!character.valid || IsControlCharacter(character.code) || IsNoncharacter(character.code)) {
      return false;
    }
    at += character.length;
  }
  return true;
}

// The message names the option without repeating the value, unlike the other refusals here: the
// value has just been found unfit to print.
std::string PrintableText(std::string_view option, std::string_view text) {
  if (!IsPrintableText(text)) {
    throw UsageError(
        std::string(option) +
        ": expected text on one line (UTF-8, without control characters or noncharacters)");
  }
  return std::string(text);
}

// The name is lowered but the extension is not, so callers must pass it in lower case with its
// point. "FICHE.PDF" matches ".pdf"; a bare ".pdf" does not, since the name must be longer than
// the extension.
bool HasExtension(std::string_view name, std::string_view extension) {
  const std::string lower = LowerCase(name);
  return lower.size() > extension.size() && lower.ends_with(extension);
}

std::string PdfName(std::string_view option, std::string_view name) {
  if (!HasExtension(name, ".pdf"))
    throw UsageError(AsWritten(option, name) + ": name the file .pdf");
  return std::string(name);
}

WorksheetFormat ParseFormat(std::string_view text) {
  if (text == "pdf") return WorksheetFormat::Pdf;
  if (text == "moodle") return WorksheetFormat::Moodle;
  throw UsageError(AsWritten("--format", text) + ": expected pdf or moodle");
}

// The output's extension says the format; --format, where it says nothing.
WorksheetFormat OutputFormat(std::string_view option, std::string_view output,
                             std::optional<WorksheetFormat> asked) {
  // Stays empty when the extension is neither of the two, which is what lets --format decide.
  // "a.out" with --format moodle gives Moodle, "a.pdf" with --format moodle is refused, and
  // "a.out" alone is refused at the end.
  std::optional<WorksheetFormat> named;
  if (HasExtension(output, ".pdf")) named = WorksheetFormat::Pdf;
  if (HasExtension(output, ".xml")) named = WorksheetFormat::Moodle;
  if (named && asked && named != asked) {
    throw UsageError(AsWritten(option, output) + ": the name says " +
                     (*named == WorksheetFormat::Pdf ? "pdf" : "moodle") +
                     " and --format another; name the file .pdf for pages, .xml for a Moodle bank");
  }
  if (named) return *named;
  if (asked) return *asked;
  throw UsageError(AsWritten(option, output) +
                   ": name the file .pdf or .xml, or say which with --format pdf|moodle");
}

}  // namespace

// Defaults are set first and each option overwrites its field, so a repeated option's last value
// wins. Checks that involve two options wait until the loop is over, because options may come in
// any order.
WorksheetOptions ParseWorksheetOptions(std::span<const std::string_view> arguments,
                                       std::time_t now) {
  WorksheetOptions options;
  WorksheetRequest& request = options.request;
  // The request's plain fields have no initialisers of their own; they must be set before the
  // loop, which can return early with a copy of the options.
  request.kinds.assign(std::begin(kAllKinds), std::end(kAllKinds));
  request.variants = 30;
  request.seed = now;
  request.language = Language::French;
  request.per_page = 3;
  std::optional<std::string> title;
  // The value alone cannot tell a typed 3 from the default 3, and the Moodle check below needs to
  // know.
  bool per_page_given = false;
  std::optional<WorksheetFormat> format;
  // Remembers whether -o or --output was typed, so that an error about the name quotes the same
  // spelling.
  std::string output_option;
  OptionReader reader(arguments);
  while (!reader.AtEnd()) {
    const Option option = reader.Next();
    // Returns at once: later arguments are not read and no output is required. A mistake before it
    // on the line has already thrown.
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
      throw UsageError("unknown option '" + ShownAsData(option.name) + "'");
    }
  }
  // Must come before OutputFormat, which would otherwise complain about the extension of a name
  // that was not given.
  if (options.output.empty()) throw UsageError("no output file: give -o FILE.pdf or -o FILE.xml");
  options.format = OutputFormat(output_option, options.output, format);
  if (options.format == WorksheetFormat::Moodle && !options.key_output.empty()) {
    throw UsageError("--key " + ShownAsData(options.key_output) +
                     ": a Moodle bank gives each answer in its question's feedback; leave out"
                     " --key, or write the PDF's key with -o FILE.pdf");
  }
  if (options.format == WorksheetFormat::Moodle && per_page_given) {
    throw UsageError("--per-page: a Moodle bank has no pages; leave out --per-page");
  }
  // Chosen last because the default depends on the language, and --lang may follow any other
  // option. A title given as empty text still counts as given and is kept.
  request.title = title.value_or(std::string(kDefaultTitle.In(request.language)));
  return options;
}

}  // namespace morvane
