// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/measurement_table.h"
#include "cli/output_file.h"
#include "cli/sample_file.h"
#include "settings/render_oscillogram.h"
#include "settings/settings.h"

// The command line of morvane-render, read GNU style: "--name value" or "--name=value", and
// "-o FILE" or "-oFILE".

namespace morvane {

enum class Action { Render, ShowHelp, ShowVersion };

struct CommandLine {
  Action action = Action::Render;
  Settings settings;
  TypedValues typed;
  std::string output;  // empty: no picture
  OutputFormat format = OutputFormat::Png;
  std::string samples;  // empty: no sample file
  SampleFormat samples_format = SampleFormat::Csv;
  int scale = 1;  // kMinPictureScale..kMaxPictureScale
  TraceMarks marks = TraceMarks::ColourOnly;
  std::optional<MeasureFormat> measure;  // printed on standard output
};

// `arguments` without the program's name. Throws UsageError naming the option at fault; the
// settings' ranges are checked apart (settings_validation.h).
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

}  // namespace morvane
