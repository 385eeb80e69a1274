// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/instrument_state.h"
#include "model/quantity_text.h"
#include "texts/texts.h"

// The seven entry fields of the selected channel: the setting each feeds, the range the window
// holds it to and how each front end names it. The redraw, the window and the command line all
// read this one table.

namespace morvane {

// Named after their controls, since the state variables already own the plain names; in the
// order the redraw reads them.
enum class EntryField {
  EditFrequence,
  EditVpp,
  EditOffset,
  EditDutyCycle,
  EditNiveauBruit,
  EditDecalageVertical,
  EditPhase,
};
inline constexpr int kEntryFieldCount = 7;

struct EntryFieldRule {
  EntryField field;
  PerChannel<double>* variable;
  PerChannel<double>* valide;  // the last-valid copy
  // The range a value must lie in and how a value outside it is reported: the window's message
  // and caption (French in both of the window's languages), the command line's rule. Null
  // where any number is accepted.
  bool (*accepts)(double);
  std::string_view message;
  std::string_view error_number;  // "01", which the box's title shows as "Erreur 01"
  std::optional<Message> rule;
  // The key in a command line's channel group ("f" in "--ch1 f=1kHz"), the value's unit and
  // what a value in another unit is told to look like.
  std::string_view key;
  Unit unit;
  Message expected;
};

constexpr std::string_view WindowMessage(Message message) { return Text(message, Language::fr); }

// Every bound is inclusive but the frequency's.
inline constexpr std::array<EntryFieldRule, kEntryFieldCount> kEntryFields = {{
    {EntryField::EditFrequence, &Frequence, &FrequenceValide, [](double v) { return v > 0; },
     WindowMessage(Message::entry_frequency_box), "01", Message::entry_frequency_rule, "f",
     Unit::Hertz, Message::entry_frequency_expected},
    {EntryField::EditVpp, &Vpp, &VppValide, [](double v) { return v >= 0; },
     WindowMessage(Message::entry_amplitude_box), "02", Message::entry_amplitude_rule, "vpp",
     Unit::Volt, Message::entry_amplitude_expected},
    {EntryField::EditOffset, &Offset, &OffsetValide, nullptr, "", "", std::nullopt, "offset",
     Unit::Volt, Message::entry_offset_expected},
    {EntryField::EditDutyCycle, &DutyCycle, &DutyCycleValide,
     [](double v) { return v >= 0 && v <= 100; }, WindowMessage(Message::entry_duty_cycle_box),
     "03", Message::entry_duty_cycle_rule, "duty", Unit::Percent,
     Message::entry_duty_cycle_expected},
    {EntryField::EditNiveauBruit, &NiveauBruit, &NiveauBruitValide, [](double v) { return v >= 0; },
     WindowMessage(Message::entry_noise_box), "04", Message::entry_noise_rule, "noise", Unit::Volt,
     Message::entry_noise_expected},
    {EntryField::EditDecalageVertical, &DecalageVertical, &DecalageVerticalValide, nullptr, "", "",
     std::nullopt, "pos", Unit::Volt, Message::entry_position_expected},
    {EntryField::EditPhase, &Phase, &PhaseValide, [](double v) { return v >= -360 && v <= 360; },
     WindowMessage(Message::entry_phase_box), "05", Message::entry_phase_rule, "phase",
     Unit::Degree, Message::entry_phase_expected},
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < kEntryFields.size(); ++i)
        if (kEntryFields[i].field != static_cast<EntryField>(i)) return false;
      return true;
    }(),
    "one rule per field, in the enum's order");

constexpr const EntryFieldRule& EntryRule(EntryField field) {
  return kEntryFields[static_cast<std::size_t>(field)];
}

}  // namespace morvane
