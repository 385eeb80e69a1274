// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "model/clock_seconds.h"
#include "model/entry_fields.h"
#include "model/instrument_state.h"

// What one oscillogram is drawn from, in the instrument's own terms: waveform codes, ladder
// indexes within their ladders, Grille 1..3, EpaisseurVecteur 1..3. Every value left unset keeps
// the window's start-up value.

namespace morvane {

struct ChannelSettings {
  std::optional<int> forme = std::nullopt;
  std::optional<double> frequence = std::nullopt;
  std::optional<double> vpp = std::nullopt;
  std::optional<double> offset = std::nullopt;
  std::optional<double> duty_cycle = std::nullopt;
  std::optional<double> niveau_bruit = std::nullopt;
  std::optional<double> phase = std::nullopt;
  std::optional<int> index_gain = std::nullopt;
  std::optional<double> decalage_vertical = std::nullopt;
  std::optional<int> couplage = std::nullopt;  // CouplageDC, CouplageAC or CouplageMasse
  bool operator==(const ChannelSettings&) const = default;
};

// The value of each entry field, in the fields' order.
inline constexpr std::array<std::optional<double> ChannelSettings::*, kEntryFieldCount>
    kEntryValues = {&ChannelSettings::frequence,    &ChannelSettings::vpp,
                    &ChannelSettings::offset,       &ChannelSettings::duty_cycle,
                    &ChannelSettings::niveau_bruit, &ChannelSettings::decalage_vertical,
                    &ChannelSettings::phase};

constexpr std::optional<double> ChannelSettings::*EntryValue(EntryField field) {
  return kEntryValues[static_cast<std::size_t>(field)];
}

// The trigger; a channel of 0 is the free-running sweep.
struct TriggerSettings {
  int voie = 0;
  double niveau = 0;  // volts
  bool front_descendant = false;
  bool normal = false;  // no sweep without an edge
  bool rejet_hf = false;
  bool operator==(const TriggerSettings&) const = default;
};

// The math channel: MathOff, or the sum or difference of channel a and channel b.
struct MathSettings {
  int operation = MathOff;
  int voie_a = 1;
  int voie_b = 2;
  std::optional<int> index_gain = std::nullopt;
  std::optional<double> decalage = std::nullopt;
  bool operator==(const MathSettings&) const = default;
};

// XY mode: the channel across and the channel up; 0 and 0 for the time sweep.
struct XYSettings {
  int voie_x = 0;
  int voie_y = 0;
  bool operator==(const XYSettings&) const = default;
};

// The spectrum view: its channel, 0 off, in decibels or in volts.
struct SpectrumSettings {
  int voie = 0;
  bool decibels = false;
  bool operator==(const SpectrumSettings&) const = default;
};

struct Settings {
  PerChannel<ChannelSettings> channels = {};  // indexed by channel number, slot 0 unused
  std::optional<int> index_basedetemps = std::nullopt;
  std::optional<int> grille = std::nullopt;
  std::optional<bool> vecteur = std::nullopt;
  std::optional<int> epaisseur_vecteur = std::nullopt;
  std::optional<TriggerSettings> trigger = std::nullopt;
  std::optional<MathSettings> math = std::nullopt;
  std::optional<XYSettings> xy = std::nullopt;
  std::optional<SpectrumSettings> spectrum = std::nullopt;
  // The clock's time in whole seconds that seeds the noise; unset: the clock at drawing time.
  std::optional<ClockSeconds> seed = std::nullopt;
  bool operator==(const Settings&) const = default;
};

}  // namespace morvane

namespace morvane {

// How each value of a channel in force was typed, by its key: "f" gives "--ch1 f=1e-400".
// Messages quote the value as typed, not as it reads.
using TypedItems = std::map<std::string, std::string, std::less<>>;
using TypedValues = PerChannel<TypedItems>;

}  // namespace morvane
