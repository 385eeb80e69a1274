// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/instrument_state.h"

#include "model/entry_fields.h"
#include "model/ladders.h"

namespace morvane {

// Constant-initialised, so that the values hold before any code runs.
#define MORVANE_DEFINE_STATE(type, name, ...) type name = {__VA_ARGS__};
MORVANE_INSTRUMENT_STATE(MORVANE_DEFINE_STATE)
#undef MORVANE_DEFINE_STATE

void ResetInstrumentState() {
#define MORVANE_RESET_STATE(type, name, ...) name = type{__VA_ARGS__};
  MORVANE_INSTRUMENT_STATE(MORVANE_RESET_STATE)
#undef MORVANE_RESET_STATE
  ClearLadders();
}

void TakeLastValidCopies() {
  for (const EntryFieldRule& rule : kEntryFields) *rule.valide = *rule.variable;
}

}  // namespace morvane
