// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/measurement_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "measure/measured_channels.h"
#include "model/reading_text.h"
#include "texts/texts.h"

namespace morvane {

namespace {

// Turns the samples of one sweep into the finished text of the measurements panel.
// MeasureDrawnChannels gives the list of measured channels, and that one list fills the headers,
// the cells of the rows and the search for the chosen pair, so columns and cells keep the same
// order. CellOf chooses between a plain value, a clipped value and a dash with its reason. The
// panel is built afresh on each call and returned by value, with no state kept here.
constexpr std::string_view kNoValue = "\u2014";

// Indexed by the same q as a channel's values and the cast to Quantity in MeasurementPanelOf, so
// the order here must follow that enumeration or a row would carry another quantity's label.
constexpr std::array<Message, kQuantityCount> kLabels = {
    Message::meter_frequency, Message::meter_period,     Message::meter_peak_to_peak,
    Message::meter_maximum,   Message::meter_minimum,    Message::meter_mean,
    Message::meter_rms,       Message::meter_duty_cycle, Message::meter_rise_time,
    Message::meter_fall_time,
};

std::string Said(Message message, Language language) {
  return std::string(Text(message, language));
}

std::string ReasonOf(Missing missing, Language language) {
  // There is no default, so a compiler that checks enum switches can point out an enumerator left
  // out here; the return after the switch serves a value that matches no case.
  switch (missing) {
    case Missing::None:
      return "";
    case Missing::NoWholePeriod:
      return Said(Message::meter_no_whole_period, language);
    case Missing::NoWholePulse:
      return Said(Message::meter_no_whole_pulse, language);
    case Missing::NoWholeEdge:
      return Said(Message::meter_no_whole_edge, language);
    case Missing::EdgeTooFast:
      return Said(Message::meter_edge_too_fast, language);
    case Missing::FlatLine:
      return Said(Message::meter_flat_line, language);
    case Missing::NotSamePeriod:
      return Said(Message::meter_not_same_period, language);
  }
  return "";
}

std::string ClippedReason(Language language) { return Said(Message::meter_clipped, language); }

// Four digits under an SI prefix; percent and degrees with two decimals.
std::string ValueText(double value, Unit unit, char separator) {
  // Only percent and degrees are written here: 12.5 becomes "12.50 ", takes the unit's symbol, and
  // with ',' as separator starts "12,50 ".
  if (unit != Unit::Percent && unit != Unit::Degree) return ReadingText(value, unit, separator);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ", value);
  std::string written = text + std::string(UnitSymbol(unit));
  std::replace(written.begin(), written.end(), '.', separator);
  return written;
}

// Four digits of a value this small beside the channel's own largest are the arithmetic's
// residue (the mean of a sine over whole periods comes out near 1e-17 V): shown as 0.
constexpr double kResidue = 1e-12;

MeasurementCell CellOf(const QuantityValue& q, Unit unit, double largest, Language language,
                       char separator) {
  // Without a value the clipped mark stays off and the reason comes from q.missing alone.
  if (!q.value) return {std::string(kNoValue), false, ReasonOf(q.missing, language)};
  // The limit scales with the channel: with a largest of 5, anything up to 5e-12 is shown as 0.
  // With a largest of 0, only zero itself qualifies, and a negative zero loses its sign.
  const double shown = std::fabs(*q.value) <= kResidue * largest ? 0 : *q.value;
  return {ValueText(shown, unit, separator), q.clipped, q.clipped ? ClippedReason(language) : ""};
}

}  // namespace

MeasurementPanel MeasurementPanelOf(const SweepSamples& samples, int pair_a, int pair_b,
                                    Language language, char separator) {
  MeasurementPanel panel;
  panel.title = Said(Message::views_mesures1, language);
  panel.pair_a = pair_a;
  panel.pair_b = pair_b;
  const std::vector<MeasuredChannel> measured = MeasureDrawnChannels(samples);
  // The work goes on with no channel: the rows still get their labels, without cells, and the
  // pair's lookup fails below, so its two rows show the dash.
  if (measured.empty()) {
    panel.empty = Said(Message::meter_no_trace, language);
  }
  for (const MeasuredChannel& c : measured) {
    panel.channels.push_back(c.channel);
    panel.headers.emplace_back(ChannelName(c.channel, language));
  }
  for (std::size_t q = 0; q < kQuantityCount; ++q) {
    // The reference stays good because no other row is added until this one is filled.
    MeasurementRow& row = panel.rows.emplace_back();
    row.label = Said(kLabels[q], language);
    for (const MeasuredChannel& c : measured) {
      // The larger distance from zero, whichever its sign: a maximum of 1 and a minimum of -3 give
      // 3.
      const double largest = std::max(std::fabs(c.m.maximum), std::fabs(c.m.minimum));
      row.cells.push_back(
          CellOf(c.values[q], UnitOf(static_cast<Quantity>(q)), largest, language, separator));
    }
  }
  panel.pair_label = Said(Message::meter_pair, language);
  panel.shift.label = Said(Message::meter_shift, language);
  panel.phase.label = Said(Message::meter_phase, language);
  const auto find = [&](int ch) {
    return std::find_if(measured.begin(), measured.end(),
                        [ch](const MeasuredChannel& c) { return c.channel == ch; });
  };
  const auto a = find(pair_a);
  const auto b = find(pair_b);
  if (a == measured.end() || b == measured.end()) {
    // When both channels of the pair are missing, the reason names only pair_a.
    const int off = a == measured.end() ? pair_a : pair_b;
    const std::string reason =
        Say(Message::meter_not_drawn, language, {std::string(ChannelName(off, language))});
    panel.shift.cells = {{std::string(kNoValue), false, reason}};
    panel.phase.cells = panel.shift.cells;
    return panel;
  }
  const PairMeasurements pair = MeasurePair(*a, *b);
  // A shift or a phase has no channel voltage to be compared with, so a largest of 0 turns the
  // residue rule off.
  panel.shift.cells = {CellOf(pair.shift, Unit::Second, 0, language, separator)};
  panel.phase.cells = {CellOf(pair.phase, Unit::Degree, 0, language, separator)};
  return panel;
}

}  // namespace morvane
