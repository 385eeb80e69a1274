// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_options.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "exercises/class_request.h"
#include "model/lower_case.h"
#include "model/shown_as_data.h"
#include "model/utf8.h"
#include "model/word_key.h"
#include "settings/option_reader.h"
#include "settings/usage_error.h"

namespace morvane {

namespace {

// Turns the command line's arguments into one record of options, or throws UsageError at the first
// thing it refuses. The loop over the arguments checks the worksheet's own values as they come and
// sets the request's words aside. The format is settled after the loop, from the output's name and
// --format, because it chooses the count bounds those words are then read with. The checks that
// depend on the format, and the default title, which depends on the language, come last.
std::size_t ParsePerPage(std::string_view text) {
  const std::string word = WordKey(text);
  if (word == "1" || word == "2" || word == "3") return static_cast<std::size_t>(word[0] - '0');
  throw UsageError(Message::usage_expected_per_page, {AsWritten("--per-page", text)});
}

// Well-formed UTF-8 without control characters or noncharacters: the text goes on one line of
// every page, and into the file's properties, which take no noncharacter.
bool IsPrintableText(std::string_view text) {
  // An empty text has nothing to refuse and passes.
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = ReadUtf8(text, at);
    if (!character.valid || IsControlCharacter(character.code) || IsNoncharacter(character.code)) {
      return false;
    }
    at += character.length;
  }
  return true;
}

// The marks that set the direction of the text after them: in a title they would reorder the
// page's header and the Moodle category's name around it.
std::optional<std::string_view> DirectionMark(std::string_view text) {
  // Validity is not tested here: the text must have passed IsPrintableText first.
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = ReadUtf8(text, at);
    const char32_t code = character.code;
    if (code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
        (code >= 0x2066 && code <= 0x2069)) {
      // A view into `text`, good only as long as the text's bytes are; it lets the message show
      // which mark was found.
      return text.substr(at, character.length);
    }
    at += character.length;
  }
  return std::nullopt;
}

// The order matters, as the search for marks relies on well-formed text. The first message names
// the option alone, the second also quotes the text.
std::string PrintableText(std::string_view option, std::string_view text) {
  if (!IsPrintableText(text)) {
    throw UsageError(Message::usage_expected_line, {std::string(option)});
  }
  if (const std::optional<std::string_view> mark = DirectionMark(text)) {
    throw UsageError(Message::usage_direction_mark, {AsWritten(option, text), ShownAsData(*mark)});
  }
  return std::string(text);
}

bool HasExtension(std::string_view name, std::string_view extension) {
  const std::string lower = LowerCase(name);
  // The strict comparison asks for something before the extension: "a.PDF" passes for ".pdf", but
  // ".pdf" alone, 4 bytes against 4, does not. `extension` must be given in lower case.
  return lower.size() > extension.size() && lower.ends_with(extension);
}

std::string PdfName(std::string_view option, std::string_view name) {
  if (!HasExtension(name, ".pdf"))
    throw UsageError(Message::usage_name_pdf, {AsWritten(option, name)});
  return std::string(name);
}

// Each format's --format word and the extension that names it.
struct FormatName {
  WorksheetFormat format;
  std::string_view word;
  std::string_view extension;
};
// The order counts: two rows share ".zip", and OutputFormat takes the first that matches, so Qti
// must stay before Scorm.
constexpr FormatName kFormatNames[] = {{WorksheetFormat::Pdf, "pdf", ".pdf"},
                                       {WorksheetFormat::Moodle, "moodle", ".xml"},
                                       {WorksheetFormat::Qti, "qti", ".zip"},
                                       {WorksheetFormat::Scorm, "scorm", ".zip"}};

WorksheetFormat ParseFormat(std::string_view text) {
  const std::string word = WordKey(text);
  for (const FormatName& name : kFormatNames) {
    if (word == name.word) return name.format;
  }
  throw UsageError(Message::usage_expected_format, {AsWritten("--format", text)});
}

// The inverse of ParseFormat, for messages; a format without a row in the table gives an empty
// word.
std::string_view FormatWord(WorksheetFormat format) {
  for (const FormatName& name : kFormatNames) {
    if (format == name.format) return name.word;
  }
  return {};
}

// The output's extension says the format; --format, where it says nothing. A zip is a QTI
// package unless --format says SCORM.
WorksheetFormat OutputFormat(std::string_view option, std::string_view output,
                             std::optional<WorksheetFormat> asked) {
  std::optional<WorksheetFormat> named;
  for (const FormatName& name : kFormatNames) {
    // Once a row has matched, later ones are passed over, so "set.zip" gives Qti here.
    if (!named && HasExtension(output, name.extension)) named = name.format;
  }
  // Without this step, "set.zip" with --format scorm would be refused as a conflict just below.
  if (named == WorksheetFormat::Qti && asked == WorksheetFormat::Scorm) named = asked;
  if (named && asked && named != asked) {
    throw UsageError(Message::usage_format_conflict,
                     {AsWritten(option, output), std::string(FormatWord(*named))});
  }
  if (named) return *named;
  // Reached when the extension is in no row: "set" with --format pdf gives Pdf.
  if (asked) return *asked;
  throw UsageError(Message::usage_format_unknown, {AsWritten(option, output)});
}

// "a Moodle bank", "a QTI package": what the output is, in the messages about it.
Message BankName(WorksheetFormat format) {
  // Not to be called for Pdf, which would come out as a QTI package; both callers test for that
  // before.
  if (format == WorksheetFormat::Scorm) return Message::usage_scorm_package;
  return format == WorksheetFormat::Moodle ? Message::usage_moodle_bank
                                           : Message::usage_qti_package;
}

// The options of the worksheet's own that take a value, beside the request's words.
constexpr std::string_view kOwnOptions[] = {"--per-page", "--title", "--class",  "--key",
                                            "--output",   "-o",      "--format", "--site"};

}  // namespace

WorksheetOptions ParseWorksheetOptions(std::span<const std::string_view> arguments,
                                       std::time_t now) {
  WorksheetOptions options;
  WorksheetRequest& request = options.request;
  request.per_page = 3;
  std::vector<GivenWord> asked;
  // Kept apart from the request until the language is known, and optional so that a title left out
  // differs from one given.
  std::optional<std::string> title;
  // per_page is 3 both by default and after "--per-page 3", so a flag has to tell whether the
  // option was given.
  bool per_page_given = false;
  std::optional<WorksheetFormat> format;
  // The spelling used, -o or --output, so that messages quote what was typed.
  std::string output_option;
  OptionReader reader(arguments);
  while (!reader.AtEnd()) {
    const Option option = reader.Next();
    // Returns at once, so help needs no output file and later arguments go unread; an error in an
    // earlier argument still comes first.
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
    const RequestWordRule* word = FindRequestWord(RequestSpelling::CommandLine, option.name);
    // Tested before the value is read, so that an unknown option is reported as such, not for its
    // value.
    if (!word && std::find(std::begin(kOwnOptions), std::end(kOwnOptions), option.name) ==
                     std::end(kOwnOptions)) {
      throw UsageError(Message::usage_unknown_option, {ShownAsData(option.name)});
    }
    const std::string_view value = reader.ValueOf(option);
    if (word) {
      asked.push_back({word, value});
    } else if (option.name == "--per-page") {
      request.per_page = ParsePerPage(value);
      per_page_given = true;
    } else if (option.name == "--title") {
      // An option given twice keeps its last value, here and in the branches below.
      title = PrintableText("--title", value);
    } else if (option.name == "--class") {
      request.class_name = PrintableText("--class", value);
    } else if (option.name == "--key") {
      options.key_output = PdfName("--key", value);
    } else if (option.name == "--site") {
      options.site = std::string(value);
    } else if (option.name == "--output" || option.name == "-o") {
      options.output = std::string(value);
      output_option = std::string(option.name);
    } else {
      // What is left of kOwnOptions is --format. A name added to that list needs a branch above,
      // or its value would be read as a format.
      format = ParseFormat(value);
    }
  }
  // Catches an output left out as well as one given empty.
  if (options.output.empty()) {
    throw UsageError(Message::usage_no_worksheet_output);
  }
  options.format = OutputFormat(output_option, options.output, format);
  // A SCORM package holds a practice series, whose length is the practice page's.
  const CountBounds counts =
      options.format == WorksheetFormat::Scorm ? kPracticeCounts : kClassSetCounts;
  try {
    const ClassRequest read =
        ReadClassRequest(asked, RequestSpelling::CommandLine, counts, now, Language::fr);
    request.kinds = read.kinds;
    request.variants = read.count;
    request.seed = read.seed;
    request.language = read.language;
    // The direction has no option of its own: it follows from the language.
    request.direction = About(read.language).direction;
    request.level = read.level;
    request.tolerance = read.tolerance;
    request.mastery = read.mastery;
    request.own = read.own;
  } catch (const RequestError& error) {
    // The request's reader has said it in the request's language.
    throw UsageError(Message::text_as_said, {std::string(error.what())});
  }
  if (options.format != WorksheetFormat::Scorm && request.mastery)
    throw UsageError(Message::usage_mastery_not_scorm);
  if (options.format != WorksheetFormat::Scorm && !options.site.empty())
    throw UsageError(Message::usage_site_not_scorm);
  if (options.format != WorksheetFormat::Pdf && !options.key_output.empty()) {
    throw UsageError(Message::usage_bank_key,
                     {ShownAsData(options.key_output), BankName(options.format)});
  }
  if (options.format != WorksheetFormat::Pdf && per_page_given) {
    throw UsageError(Message::usage_bank_per_page, {BankName(options.format)});
  }
  // Only a title left out takes the default, in the request's language; one given empty stays
  // empty.
  request.title = title.value_or(std::string(Text(Message::sheet_default_title, request.language)));
  return options;
}

}  // namespace morvane
