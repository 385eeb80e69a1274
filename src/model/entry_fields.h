// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/instrument_state.h"
#include "model/quantity_text.h"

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
  // and caption, the command line's rule. Null where any number is accepted.
  bool (*accepts)(double);
  std::string_view message;
  std::string_view caption;
  std::string_view rule;
  // The key in a command line's channel group ("f" in "--ch1 f=1kHz"), the value's unit and
  // what a value in another unit is told to look like.
  std::string_view key;
  Unit unit;
  std::string_view expected;
};

// Every bound is inclusive but the frequency's.
inline constexpr std::array<EntryFieldRule, kEntryFieldCount> kEntryFields = {{
    {EntryField::EditFrequence, &Frequence, &FrequenceValide, [](double v) { return v > 0; },
     "La fréquence doit être positive !", "Erreur 01", "the frequency must be greater than 0", "f",
     Unit::Hertz, "a frequency in Hz, such as 1kHz or 50 Hz"},
    {EntryField::EditVpp, &Vpp, &VppValide, [](double v) { return v >= 0; },
     "L'amplitude doit être positive !", "Erreur 02", "the amplitude must be 0 or more", "vpp",
     Unit::Volt, "a voltage in V, such as 4V or 500 mV"},
    {EntryField::EditOffset, &Offset, &OffsetValide, nullptr, "", "", "", "offset", Unit::Volt,
     "a voltage in V, such as -200mV or 1 V"},
    {EntryField::EditDutyCycle, &DutyCycle, &DutyCycleValide,
     [](double v) { return v >= 0 && v <= 100; },
     "Le rapport cyclique doit être compris entre 0 et 100 % !", "Erreur 03",
     "the duty cycle must be between 0 and 100", "duty", Unit::Percent,
     "a percentage, such as 25%"},
    {EntryField::EditNiveauBruit, &NiveauBruit, &NiveauBruitValide, [](double v) { return v >= 0; },
     "La valeur efficace du bruit doit être positive !", "Erreur 04",
     "the noise level must be 0 or more", "noise", Unit::Volt, "a voltage in V, such as 10mV"},
    {EntryField::EditDecalageVertical, &DecalageVertical, &DecalageVerticalValide, nullptr, "", "",
     "", "pos", Unit::Volt, "a voltage in V, such as 1.5V"},
    {EntryField::EditPhase, &Phase, &PhaseValide, [](double v) { return v >= -360 && v <= 360; },
     "La phase doit être comprise entre -360° et +360° !", "Erreur 05",
     "the phase must be between -360 and 360", "phase", Unit::Degree,
     "an angle in degrees, such as 90\u00B0 or 90deg"},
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
