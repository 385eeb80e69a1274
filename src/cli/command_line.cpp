// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <optional>
#include <string>

#include "model/shown_as_data.h"
#include "settings/option_reader.h"
#include "settings/settings_options.h"
#include "settings/usage_error.h"

namespace morvane {

namespace {

// Turns the argument list into a CommandLine, one option at a time: ParseCommandLine takes the
// next option from the reader, picks a branch by its name, and the Apply helpers check a value
// before they store it. A refused value throws UsageError with its field unchanged. Help and
// version return at once. The checks on combinations of options wait until the loop has ended, so
// the order in which options were typed does not affect them.
void ApplyScale(CommandLine& line, std::string_view value) {
  // The size is tested first, so an empty value is never indexed. Exactly one character is taken:
  // "2x", "02" and "+2" are all refused. Comparing characters this way holds only while both
  // limits are single digits.
  const bool one_digit =
      value.size() == 1 && value[0] >= '0' + kMinPictureScale && value[0] <= '0' + kMaxPictureScale;
  if (!one_digit) {
    throw UsageError(Message::usage_expected_whole_number_range,
                     {AsWritten("--scale", value), std::to_string(kMinPictureScale),
                      std::to_string(kMaxPictureScale)});
  }
  // Digits are contiguous in C++, so '3' - '0' gives 3.
  line.scale = value[0] - '0';
}

void ApplyOutput(CommandLine& line, std::string_view name, std::string_view value) {
  const std::optional<OutputFormat> format = OutputFormatFor(value);
  if (!format) {
    throw UsageError(Message::usage_unknown_picture_type, {AsWritten(name, value)});
  }
  // Name and format change together, so when the option is repeated the last one wins whole.
  line.output = value;
  line.format = *format;
}

void ApplySamples(CommandLine& line, std::string_view name, std::string_view value) {
  const std::optional<SampleFormat> format = SampleFormatFor(value);
  if (!format) {
    throw UsageError(Message::usage_unknown_table_type, {AsWritten(name, value)});
  }
  line.samples = value;
  line.samples_format = *format;
}

// "--measure" or "--measure=csv"; a value is only taken attached, so that "--measure -o a.png"
// keeps its -o.
void ApplyMeasure(CommandLine& line, const Option& option) {
  if (!option.value) {
    line.measure = MeasureFormat::Text;
  } else if (*option.value == "csv") {
    line.measure = MeasureFormat::Csv;
  } else {
    throw UsageError(Message::usage_expected_measure, {AsWritten(option.name, *option.value)});
  }
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  OptionReader reader(arguments);
  while (!reader.AtEnd()) {
    const Option option = reader.Next();
    // Returning here leaves the rest unread: "--help --bogus" shows the help, while "--bogus
    // --help" throws.
    if (option.name == "--help" || option.name == "-h") {
      OptionReader::RefuseValue(option);
      line.action = Action::ShowHelp;
      return line;
    }
    if (option.name == "--version") {
      OptionReader::RefuseValue(option);
      line.action = Action::ShowVersion;
      return line;
    }
    if (option.name.starts_with("--") && IsSettingsOption(option.name.substr(2))) {
      ApplySettingsOption(line.settings, line.typed, option.name.substr(2), option.name,
                          reader.ValueOf(option));
    } else if (option.name == "--marks") {
      OptionReader::RefuseValue(option);
      line.marks = TraceMarks::PatternsAndNumbers;
    } else if (option.name == "--scale") {
      ApplyScale(line, reader.ValueOf(option));
    } else if (option.name == "--output" || option.name == "-o") {
      ApplyOutput(line, option.name, reader.ValueOf(option));
    } else if (option.name == "--samples") {
      ApplySamples(line, option.name, reader.ValueOf(option));
    } else if (option.name == "--measure") {
      ApplyMeasure(line, option);
    } else {
      throw UsageError(Message::usage_unknown_option, {ShownAsData(option.name)});
    }
  }
  // OutputFormatFor and SampleFormatFor refuse a name without a known extension, so an empty field
  // here means the option was not given.
  if (line.output.empty() && line.samples.empty() && !line.measure) {
    throw UsageError(Message::usage_no_output);
  }
  // Both would go to standard output, where the table's text would follow the PNG's bytes.
  if (line.measure && !line.output.empty() && line.format == OutputFormat::PngOnStandardOutput) {
    throw UsageError(Message::usage_measure_and_stdout);
  }
  return line;
}

}  // namespace morvane
