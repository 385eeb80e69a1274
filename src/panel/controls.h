// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/entry_fields.h"

// The controls and menu items whose text, caption, colour, check mark or selection the panel
// sets. Each view finds its own control by the name, which is the control's name everywhere.

namespace morvane {

// Numbers the controls and menu items the panel can address, and pairs each number with the
// control's name. The enumerators count up from zero without gaps, so one value serves as an index
// into the name table and into the panel's array of check marks, and a view can go from name back
// to value by searching the same table. Adding a control means changing the enumeration, the count
// and the name table together.
enum class Control {
  // The seven entry fields first, in the order of EntryField.
  EditFrequence,
  EditVpp,
  EditOffset,
  EditDutyCycle,
  EditNiveauBruit,
  EditDecalageVertical,
  EditPhase,
  EditBasedetemps,
  EditGain,

  RadioGroupNumeroVoie,
  RadioGroupForme,
  GroupBoxOscillo,
  GroupBoxBasedetemps,
  GroupBoxGain,
  GroupBoxDecalageVertical,
  GroupBoxSignal,
  GroupBoxFrequence,
  GroupBoxVpp,
  GroupPhase,
  GroupBoxDutyCycle,
  GroupBoxBruit,

  Fichier1,
  Enregistrersous1,
  Jpeg1,
  Quitter1,
  Copier1,
  ligne1,
  N1pixel1,
  N2pixels1,
  N3pixels1,
  N1pixel2,
  N2pixels2,
  N3pixels2,
  Grille1,
  On1,
  Off1,
  Off2,
  Language1,
  Franais1,
  English1,
};
// One more than the value of the last enumerator, English1 = 39.
inline constexpr std::size_t kControlCount = 40;

inline constexpr std::array<std::string_view, kControlCount> kControlNames = {
    "EditFrequence",
    "EditVpp",
    "EditOffset",
    "EditDutyCycle",
    "EditNiveauBruit",
    "EditDecalageVertical",
    "EditPhase",
    "EditBasedetemps",
    "EditGain",
    "RadioGroupNumeroVoie",
    "RadioGroupForme",
    "GroupBoxOscillo",
    "GroupBoxBasedetemps",
    "GroupBoxGain",
    "GroupBoxDecalageVertical",
    "GroupBoxSignal",
    "GroupBoxFrequence",
    "GroupBoxVpp",
    "GroupPhase",
    "GroupBoxDutyCycle",
    "GroupBoxBruit",
    "Fichier1",
    "Enregistrersous1",
    "Jpeg1",
    "Quitter1",
    "Copier1",
    "ligne1",
    "N1pixel1",
    "N2pixels1",
    "N3pixels1",
    "N1pixel2",
    "N2pixels2",
    "N3pixels2",
    "Grille1",
    "On1",
    "Off1",
    "Off2",
    "Language1",
    "Franais1",
    "English1",
};
// A name left out would shift the rest up and leave the last element empty, which stops the build
// here.
static_assert(kControlNames.back() == "English1", "one name per control, in the enum's order");

constexpr std::string_view ControlName(Control control) {
  return kControlNames[static_cast<std::size_t>(control)];
}

// Compares whole names, case included: "On1" gives Control::On1, "on1" gives nothing.
constexpr std::optional<Control> FindControl(std::string_view name) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (kControlNames[i] == name) return static_cast<Control>(i);
  }
  return std::nullopt;
}

// The cast needs both enumerations to number the entry fields alike; the assertion below compares
// the first and last of the seven.
constexpr Control EntryControl(EntryField field) { return static_cast<Control>(field); }
static_assert(EntryControl(EntryField::EditFrequence) == Control::EditFrequence &&
                  EntryControl(EntryField::EditPhase) == Control::EditPhase,
              "the entry fields' controls first, in the fields' order");

}  // namespace morvane
