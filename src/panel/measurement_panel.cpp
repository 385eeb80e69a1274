// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/measurement_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "measure/measured_channels.h"
#include "model/reading_text.h"

namespace morvane {

namespace {

constexpr std::string_view kNoValue = "\u2014";

struct Label {
  std::string_view french, english;
};

constexpr std::array<Label, kQuantityCount> kLabels = {{
    {"Fréquence", "Frequency"},
    {"Période", "Period"},
    {"Crête à crête", "Peak-to-peak"},
    {"Maximum", "Maximum"},
    {"Minimum", "Minimum"},
    {"Moyenne", "Mean"},
    {"Valeur efficace", "RMS"},
    {"Rapport cyclique", "Duty cycle"},
    {"Temps de montée", "Rise time"},
    {"Temps de descente", "Fall time"},
}};

std::string Say(bool french, std::string_view fr, std::string_view en) {
  return std::string(french ? fr : en);
}

std::string ReasonOf(Missing missing, bool french) {
  switch (missing) {
    case Missing::None:
      return "";
    case Missing::NoWholePeriod:
      return Say(french, "Pas de période entière à l'écran, ou pas de rythme régulier.",
                 "No whole period on the screen, or no steady pace.");
    case Missing::NoWholePulse:
      return Say(french, "Pas d'impulsion entière (une montée puis une descente) à l'écran.",
                 "No whole pulse (a rise then a fall) on the screen.");
    case Missing::NoWholeEdge:
      return Say(french, "Pas de front entier de 10 % à 90 % à l'écran.",
                 "No whole edge from 10 % to 90 % on the screen.");
    case Missing::EdgeTooFast:
      return Say(french, "Front plus court que deux échantillons : réduisez la base de temps.",
                 "Edge shorter than two samples: use a shorter time base.");
    case Missing::FlatLine:
      return Say(french, "La trace ne varie pas.", "The trace does not change.");
    case Missing::NotSamePeriod:
      return Say(french, "Les deux voies n'ont pas la même période.",
                 "The two channels do not have the same period.");
  }
  return "";
}

std::string ClippedReason(bool french) {
  return Say(french, "Écrêtée : calculée sur des points hors de l'écran.",
             "Clipped: from samples beyond the screen's edge.");
}

// Four digits under an SI prefix; percent and degrees with two decimals.
std::string ValueText(double value, Unit unit, char separator) {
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

MeasurementCell CellOf(const QuantityValue& q, Unit unit, double largest, bool french,
                       char separator) {
  if (!q.value) return {std::string(kNoValue), false, ReasonOf(q.missing, french)};
  const double shown = std::fabs(*q.value) <= kResidue * largest ? 0 : *q.value;
  return {ValueText(shown, unit, separator), q.clipped, q.clipped ? ClippedReason(french) : ""};
}

std::string ChannelName(int ch, bool french) {
  return Say(french, "Voie ", "Channel ") + std::to_string(ch);
}

}  // namespace

MeasurementPanel MeasurementPanelOf(const SweepSamples& samples, int pair_a, int pair_b,
                                    bool french, char separator) {
  MeasurementPanel panel;
  panel.title = Say(french, "Mesures", "Measurements");
  panel.pair_a = pair_a;
  panel.pair_b = pair_b;
  const std::vector<MeasuredChannel> measured = MeasureDrawnChannels(samples);
  if (measured.empty()) {
    panel.empty = Say(french, "Aucune trace : aucune voie active, ou le déclenchement attend.",
                      "No trace: no channel is on, or the trigger is waiting.");
  }
  for (const MeasuredChannel& c : measured) {
    panel.channels.push_back(c.channel);
    panel.headers.push_back(ChannelName(c.channel, french));
  }
  for (std::size_t q = 0; q < kQuantityCount; ++q) {
    MeasurementRow& row = panel.rows.emplace_back();
    row.label = Say(french, kLabels[q].french, kLabels[q].english);
    for (const MeasuredChannel& c : measured) {
      const double largest = std::max(std::fabs(c.m.maximum), std::fabs(c.m.minimum));
      row.cells.push_back(
          CellOf(c.values[q], UnitOf(static_cast<Quantity>(q)), largest, french, separator));
    }
  }
  panel.pair_label = Say(french, "Décalage de la voie B par rapport à la voie A",
                         "Shift of channel B from channel A");
  panel.shift.label = Say(french, "Décalage temporel", "Time shift");
  panel.phase.label = Say(french, "Déphasage", "Phase");
  const auto find = [&](int ch) {
    return std::find_if(measured.begin(), measured.end(),
                        [ch](const MeasuredChannel& c) { return c.channel == ch; });
  };
  const auto a = find(pair_a);
  const auto b = find(pair_b);
  if (a == measured.end() || b == measured.end()) {
    const int off = a == measured.end() ? pair_a : pair_b;
    const std::string reason =
        ChannelName(off, french) + Say(french, " n'est pas tracée.", " is not drawn.");
    panel.shift.cells = {{std::string(kNoValue), false, reason}};
    panel.phase.cells = panel.shift.cells;
    return panel;
  }
  const PairMeasurements pair = MeasurePair(*a, *b);
  panel.shift.cells = {CellOf(pair.shift, Unit::Second, 0, french, separator)};
  panel.phase.cells = {CellOf(pair.phase, Unit::Degree, 0, french, separator)};
  return panel;
}

}  // namespace morvane
