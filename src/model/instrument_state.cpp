// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/instrument_state.h"

#include <array>
#include <cstddef>

#include "model/entry_fields.h"
#include "model/ladders.h"

namespace morvane {

// Constant-initialised, so that the values hold before any code runs.
#define MORVANE_DEFINE_STATE(type, name, ...) type name = {__VA_ARGS__};
MORVANE_INSTRUMENT_STATE(MORVANE_DEFINE_STATE)
#undef MORVANE_DEFINE_STATE

namespace {

// The same values again, apart from the variables, for a part of the state to go back to.
namespace at_load {
#define MORVANE_DEFINE_LOAD_VALUE(type, name, ...) \
  [[maybe_unused]] constexpr type name = {__VA_ARGS__};
MORVANE_INSTRUMENT_STATE(MORVANE_DEFINE_LOAD_VALUE)
#undef MORVANE_DEFINE_LOAD_VALUE
}  // namespace at_load

}  // namespace

void ResetInstrumentState() {
#define MORVANE_RESET_STATE(type, name, ...) name = type{__VA_ARGS__};
  MORVANE_INSTRUMENT_STATE(MORVANE_RESET_STATE)
#undef MORVANE_RESET_STATE
  ClearLadders();
}

void TakeLastValidCopies() {
  for (const EntryFieldRule& rule : kEntryFields) *rule.valide = *rule.variable;
}

bool ResetEntryValues(int ch) {
  const auto slot = static_cast<std::size_t>(ch);
  const std::array<const PerChannel<double>*, kEntryFieldCount> at_load_values = {
      &at_load::Frequence, &at_load::Vpp,         &at_load::Offset,
      &at_load::DutyCycle, &at_load::NiveauBruit, &at_load::DecalageVertical,
      &at_load::Phase};
  bool changed = false;
  for (std::size_t i = 0; i < kEntryFields.size(); ++i) {
    const double value = (*at_load_values[i])[slot];
    double& variable = (*kEntryFields[i].variable)[slot];
    double& valide = (*kEntryFields[i].valide)[slot];
    changed = changed || variable != value || valide != value;
    variable = valide = value;
  }
  return changed;
}

}  // namespace morvane
