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
#include "render/row_mapping.h"
#include "texts/texts.h"

namespace morvane {

namespace {

constexpr std::string_view kNoPeriod = "\u2014";
constexpr char kPoint = '.';
constexpr std::string_view kColumnGap = "  ";
constexpr std::string_view kClippedMark = "*";
constexpr std::string_view kClippedColumn = "clipped";

// `name` heads the CSV's column, for programs, and `said` the table's row, for a person.
struct Measurement {
  std::string_view name;
  Message said;
  Unit unit;
};

constexpr std::array<Measurement, 7> kMeasurements = {{
    {"frequency", Message::measure_frequency, Unit::Hertz},
    {"period", Message::measure_period, Unit::Second},
    {"peak-to-peak", Message::measure_peak_to_peak, Unit::Volt},
    {"maximum", Message::measure_maximum, Unit::Volt},
    {"minimum", Message::measure_minimum, Unit::Volt},
    {"mean", Message::measure_mean, Unit::Volt},
    {"RMS", Message::measure_rms, Unit::Volt},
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

// A channel's measurements and, for each, whether it was worked out from samples the screen
// does not show.
struct Measured {
  int channel;
  ChannelMeasurements m;
  std::array<bool, kMeasurements.size()> clipped;  // in kMeasurements' order
};

// The mapping from volts to rows is monotonic, so the samples all lie on the screen when the
// extremes do, and a period is clipped when its crossings' level lies off it.
Measured Measure(int ch, std::span<const double> times, std::span<const double> values) {
  const ChannelMeasurements m = MeasureChannel(times, values);
  const RowScale scale(ch);
  const auto off = [&](double v) { return !OnScreenRow(scale.RowValue(v)); };
  const bool period = m.period && off(m.crossing_level);
  const bool top = off(m.maximum);
  const bool bottom = off(m.minimum);
  const bool any = top || bottom;
  return {ch, m, {period, period, any, top, bottom, any, any}};
}

bool AnyClipped(const std::vector<Measured>& measured) {
  return std::ranges::any_of(measured, [](const Measured& c) {
    return std::ranges::find(c.clipped, true) != c.clipped.end();
  });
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

// The blanks a right-aligned cell leaves at the end of a line go.
std::string WithoutTrailingBlanks(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::string TextTable(const std::vector<Measured>& measured, Language language) {
  // Where some value is clipped, every value keeps a place for the mark, so the units align.
  const bool marks = AnyClipped(measured);
  // cells[row][column]: the header row, then a row a measurement; column 0 names them.
  std::vector<std::vector<std::string>> cells(1, std::vector<std::string>{""});
  for (const Measured& c : measured) {
    cells[0].push_back(Say(Message::measure_channel, language, {std::to_string(c.channel)}) +
                       (marks ? " " : ""));
  }
  for (std::size_t r = 0; r < kMeasurements.size(); ++r) {
    std::vector<std::string>& row =
        cells.emplace_back(1, std::string(Text(kMeasurements[r].said, language)));
    for (const Measured& c : measured) {
      const std::optional<double> value = Values(c.m)[r];
      std::string cell = value ? ReadingText(Shown(*value, c.m), kMeasurements[r].unit, kPoint)
                               : std::string(kNoPeriod);
      if (marks) cell += c.clipped[r] ? kClippedMark : " ";
      row.push_back(std::move(cell));
    }
  }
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
    table += WithoutTrailingBlanks(std::move(line)) + "\n";
  }
  if (marks) table += std::string(Text(Message::measure_clipped_note, language)) + "\n";
  return table;
}

// The names of the clipped measurements, separated by blanks.
std::string ClippedNames(const Measured& c) {
  std::string names;
  for (std::size_t r = 0; r < kMeasurements.size(); ++r) {
    if (!c.clipped[r]) continue;
    if (!names.empty()) names += ' ';
    names += kMeasurements[r].name;
  }
  return names;
}

std::string CsvTable(const std::vector<Measured>& measured) {
  std::string table = "channel";
  for (const Measurement& measurement : kMeasurements) {
    table += "," + std::string(measurement.name) + " (" +
             std::string(UnitSymbol(measurement.unit)) + ")";
  }
  // Added last, so that readers of the columns before it read them where they were.
  table += "," + std::string(kClippedColumn) + '\n';
  for (const Measured& c : measured) {
    table += std::to_string(c.channel);
    for (const std::optional<double>& value : Values(c.m)) {
      table += ',';
      if (value) AppendNumber(table, *value);
    }
    table += "," + ClippedNames(c) + '\n';
  }
  return table;
}

}  // namespace

std::string MeasurementTable(const SweepSamples& samples, MeasureFormat format, Language language) {
  std::vector<Measured> measured;
  for (std::size_t k = 0; k < samples.channels.size(); ++k) {
    measured.push_back(Measure(samples.channels[k], samples.times, samples.values[k]));
  }
  return format == MeasureFormat::Csv ? CsvTable(measured) : TextTable(measured, language);
}

}  // namespace morvane
