// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sample_file.h"

#include <charconv>
#include <cstdint>
#include <filesystem>

#include "cli/number_field.h"
#include "export/replace_file.h"
#include "model/lower_case.h"

namespace morvane {

std::optional<SampleFormat> SampleFormatFor(std::string_view path) {
  const std::string extension = LowerCase(std::filesystem::path(path).extension().string());
  if (extension == ".csv") return SampleFormat::Csv;
  if (extension == ".tsv") return SampleFormat::Tsv;
  return std::nullopt;
}

std::string SampleTable(const SweepSamples& samples, SampleFormat format) {
  const char separator = format == SampleFormat::Csv ? ',' : '\t';
  // Room for the longest fields (-2.2250738585072014e-308 and a separator), so that the table
  // is allocated once rather than grown row by row, which cost more than writing the numbers.
  constexpr std::size_t kLongestField = 25;
  std::string table;
  table.reserve((samples.values.size() + 1) * kLongestField * (samples.times.size() + 1));
  table += "# time (s)";
  for (const int ch : samples.channels) {
    table += separator;
    table += "channel " + std::to_string(ch) + " (V)";
  }
  table += '\n';
  for (std::size_t i = 0; i < samples.times.size(); ++i) {
    AppendNumber(table, samples.times[i]);
    for (const std::vector<double>& values : samples.values) {
      table += separator;
      AppendNumber(table, values[i]);
    }
    table += '\n';
  }
  return table;
}

}  // namespace morvane
