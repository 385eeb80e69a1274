// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/measurement_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include <cstdio>

#include "cli/number_field.h"
#include "measure/measured_channels.h"
#include "model/reading_text.h"
#include "texts/texts.h"

namespace morvane {

namespace {

constexpr std::string_view kNoValue = "\u2014";
constexpr char kPoint = '.';
constexpr std::string_view kColumnGap = "  ";
constexpr std::string_view kClippedMark = "*";
constexpr std::string_view kClippedColumn = "clipped";

// `name` heads the CSV's column, for programs, and `said` the table's row, for a person.
struct Row {
  std::string_view name;
  Message said;
  Unit unit;
};

// Each channel's quantities in Quantity's order, then its shift and phase from the first
// active channel.
constexpr std::array<Row, kQuantityCount + 2> kRows = {{
    {"frequency", Message::measure_frequency, Unit::Hertz},
    {"period", Message::measure_period, Unit::Second},
    {"peak-to-peak", Message::measure_peak_to_peak, Unit::Volt},
    {"maximum", Message::measure_maximum, Unit::Volt},
    {"minimum", Message::measure_minimum, Unit::Volt},
    {"mean", Message::measure_mean, Unit::Volt},
    {"RMS", Message::measure_rms, Unit::Volt},
    {"duty cycle", Message::measure_duty_cycle, Unit::Percent},
    {"rise time", Message::measure_rise_time, Unit::Second},
    {"fall time", Message::measure_fall_time, Unit::Second},
    {"shift", Message::measure_shift_from, Unit::Second},
    {"phase", Message::measure_phase_from, Unit::Degree},
}};
constexpr std::size_t kShiftRow = kQuantityCount;
// Frequency to RMS: the CSV's columns before its clipped names.
constexpr std::size_t kEarlierColumns = 7;

// Four digits of a value this small beside the channel's own largest are the arithmetic's
// residue (the mean of a sine over whole periods comes out near 1e-17 V): shown as 0.
constexpr double kResidue = 1e-12;

// A channel's values in kRows' order; the first channel's shift and phase are none of
// anything, it is what the others are measured from.
struct Measured {
  int channel;
  double largest;
  std::array<QuantityValue, kRows.size()> values;
  bool reference;
};

std::vector<Measured> MeasureAll(const SweepSamples& samples) {
  const std::vector<MeasuredChannel> channels = MeasureDrawnChannels(samples);
  std::vector<Measured> measured;
  for (const MeasuredChannel& c : channels) {
    Measured row{c.channel,
                 std::max(std::fabs(c.m.maximum), std::fabs(c.m.minimum)),
                 {},
                 &c == &channels.front()};
    std::copy(c.values.begin(), c.values.end(), row.values.begin());
    if (!row.reference) {
      const PairMeasurements pair = MeasurePair(channels.front(), c);
      row.values[kShiftRow] = pair.shift;
      row.values[kShiftRow + 1] = pair.phase;
    }
    measured.push_back(row);
  }
  return measured;
}

double Shown(double value, const Measured& c) {
  return std::fabs(value) <= kResidue * c.largest ? 0 : value;
}

bool AnyClipped(const std::vector<Measured>& measured) {
  return std::ranges::any_of(measured, [](const Measured& c) {
    return std::ranges::any_of(c.values, [](const QuantityValue& v) { return v.clipped; });
  });
}

// Percent and degrees with two decimals; the rest under its SI prefix.
std::string ValueText(double value, Unit unit) {
  if (unit != Unit::Percent && unit != Unit::Degree) return ReadingText(value, unit, kPoint);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ", value);
  return text + std::string(UnitSymbol(unit));
}

// What a terminal shows: UTF-8 continuation bytes take no column of their own.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Padded(std::string_view text, std::size_t width, bool right) {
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
  // One channel has nothing to be shifted from.
  const std::size_t rows = measured.size() > 1 ? kRows.size() : kShiftRow;
  for (std::size_t r = 0; r < rows; ++r) {
    const std::string name =
        r >= kShiftRow ? Say(kRows[r].said, language, {std::to_string(measured.front().channel)})
                       : std::string(Text(kRows[r].said, language));
    std::vector<std::string>& row = cells.emplace_back(1, name);
    for (const Measured& c : measured) {
      const std::optional<double> value = c.values[r].value;
      std::string cell = c.reference && r >= kShiftRow ? std::string()
                         : value                       ? ValueText(Shown(*value, c), kRows[r].unit)
                                                       : std::string(kNoValue);
      if (marks) cell += c.values[r].clipped ? kClippedMark : " ";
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
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    if (!c.values[r].clipped) continue;
    if (!names.empty()) names += ' ';
    names += kRows[r].name;
  }
  return names;
}

std::string CsvTable(const std::vector<Measured>& measured) {
  std::string table = "channel";
  // The columns after the clipped names came later, so that readers of the earlier ones read
  // them where they were.
  const auto header = [&table](std::size_t r) {
    table += "," + std::string(kRows[r].name) + " (" + std::string(UnitSymbol(kRows[r].unit)) + ")";
  };
  const auto numbers = [&table](const Measured& c, std::size_t from, std::size_t to) {
    for (std::size_t r = from; r < to; ++r) {
      table += ',';
      if (c.values[r].value) AppendNumber(table, *c.values[r].value);
    }
  };
  for (std::size_t r = 0; r < kEarlierColumns; ++r) header(r);
  table += "," + std::string(kClippedColumn);
  for (std::size_t r = kEarlierColumns; r < kRows.size(); ++r) header(r);
  table += '\n';
  for (const Measured& c : measured) {
    table += std::to_string(c.channel);
    numbers(c, 0, kEarlierColumns);
    table += "," + ClippedNames(c);
    numbers(c, kEarlierColumns, kRows.size());
    table += '\n';
  }
  return table;
}

}  // namespace

std::string MeasurementTable(const SweepSamples& samples, MeasureFormat format, Language language) {
  const std::vector<Measured> measured = MeasureAll(samples);
  return format == MeasureFormat::Csv ? CsvTable(measured) : TextTable(measured, language);
}

}  // namespace morvane
