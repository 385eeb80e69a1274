// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/measurement_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/channel_measurements.h"
#include "cli/number_field.h"
#include "model/reading_text.h"

namespace morvane {

namespace {

// Used by the text table only; the CSV leaves the field empty instead.
constexpr std::string_view kNoPeriod = "\u2014";
constexpr char kPoint = '.';
constexpr std::string_view kColumnGap = "  ";

struct Measurement {
  std::string_view name;
  Unit unit;
};

// The index here is what ties a name and unit to its number in Values, so a new measurement needs
// an entry at the same place in both.
constexpr std::array<Measurement, 7> kMeasurements = {{
    {"frequency", Unit::Hertz},
    {"period", Unit::Second},
    {"peak-to-peak", Unit::Volt},
    {"maximum", Unit::Volt},
    {"minimum", Unit::Volt},
    {"mean", Unit::Volt},
    {"RMS", Unit::Volt},
}};

// Four digits of a value this small beside the channel's own largest are the arithmetic's
// residue (the mean of a sine over whole periods comes out near 1e-17 V): shown as 0.
constexpr double kResidue = 1e-12;

// With a maximum of 2 V and a minimum of -2 V the limit is 2e-12 V: a mean of 1e-17 becomes 0, one
// of 1e-11 stays. On a channel that is 0 throughout the limit is 0 too, and 0 still passes the
// test. Only the text table rounds this way; the CSV keeps the raw value.
double Shown(double value, const ChannelMeasurements& m) {
  const double largest = std::max(std::fabs(m.maximum), std::fabs(m.minimum));
  return std::fabs(value) <= kResidue * largest ? 0 : value;
}

// In kMeasurements' order.
std::array<std::optional<double>, kMeasurements.size()> Values(const ChannelMeasurements& m) {
  // Frequency exists exactly when the period does: 0.005 s gives 200 Hz, and without a period both
  // stay empty.
  const std::optional<double> frequency =
      m.period ? std::optional<double>(1 / *m.period) : std::nullopt;
  return {frequency, m.period, m.maximum - m.minimum, m.maximum, m.minimum, m.mean, m.rms};
}

// What a terminal shows: UTF-8 continuation bytes take no column of their own.
std::size_t Columns(std::string_view text) {
  // The micro sign is two bytes in UTF-8 and the em dash three, yet each counts as one, because
  // only the first byte of a character passes the test.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Padded(std::string_view text, std::size_t width, bool right) {
  // The width is unsigned, so the min keeps a text wider than its column from wrapping round to a
  // huge count; such a text comes back without blanks.
  const std::string blanks(width - std::min(width, Columns(text)), ' ');
  return right ? blanks + std::string(text) : std::string(text) + blanks;
}

std::string TextTable(const SweepSamples& samples,
                      const std::vector<ChannelMeasurements>& measured) {
  // cells[row][column]: the header row, then a row a measurement; column 0 names them.
  std::vector<std::vector<std::string>> cells(1, std::vector<std::string>{""});
  for (const int ch : samples.channels) cells[0].push_back("channel " + std::to_string(ch));
  for (std::size_t r = 0; r < kMeasurements.size(); ++r) {
    // The reference holds only until the next row is added to cells, which may move the rows; the
    // inner loop adds to this row alone.
    std::vector<std::string>& row = cells.emplace_back(1, std::string(kMeasurements[r].name));
    for (const ChannelMeasurements& m : measured) {
      const std::optional<double> value = Values(m)[r];
      row.push_back(value ? ReadingText(Shown(*value, m), kMeasurements[r].unit, kPoint)
                          : std::string(kNoPeriod));
    }
  }
  // Sized from the header, so there must be as many channel numbers as measured channels; a longer
  // row would index past the end. The widths have to be complete before the first line is padded.
  std::vector<std::size_t> widths(cells[0].size(), 0);
  for (const auto& row : cells) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Columns(row[c]));
  }
  std::string table;
  for (const auto& row : cells) {
    std::string line = Padded(row[0], widths[0], false);
    for (std::size_t c = 1; c < row.size(); ++c) {
      line += kColumnGap;
      line += Padded(row[c], widths[c], true);
    }
    table += line + "\n";
  }
  return table;
}

std::string CsvTable(const SweepSamples& samples,
                     const std::vector<ChannelMeasurements>& measured) {
  std::string table = "channel";
  for (const Measurement& measurement : kMeasurements) {
    table += "," + std::string(measurement.name) + " (" +
             std::string(UnitSymbol(measurement.unit)) + ")";
  }
  table += '\n';
  for (std::size_t k = 0; k < measured.size(); ++k) {
    table += std::to_string(samples.channels[k]);
    for (const std::optional<double>& value : Values(measured[k])) {
      table += ',';
      // A missing value still gets its comma, so the columns stay aligned: a row without a period
      // starts "2,,,".
      if (value) AppendNumber(table, *value);
    }
    table += '\n';
  }
  return table;
}

}  // namespace

std::string MeasurementTable(const SweepSamples& samples, MeasureFormat format) {
  std::vector<ChannelMeasurements> measured;
  // The results follow the order of samples.values, which both tables then pair by position with
  // samples.channels.
  for (const std::vector<double>& values : samples.values) {
    measured.push_back(MeasureChannel(samples.times, values));
  }
  return format == MeasureFormat::Csv ? CsvTable(samples, measured) : TextTable(samples, measured);
}

}  // namespace morvane
