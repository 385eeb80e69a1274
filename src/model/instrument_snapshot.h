// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/instrument_state.h"

// Every variable of the instrument state as it was when the snapshot was taken, put back by
// Restore: a picture drawn ahead of its time leaves the state of the picture on show as it was.

namespace morvane {

class InstrumentSnapshot {
public:
  InstrumentSnapshot() = default;

  void Restore() const {
#define MORVANE_RESTORE_STATE(type, name, ...) name = name##_;
    MORVANE_INSTRUMENT_STATE(MORVANE_RESTORE_STATE)
#undef MORVANE_RESTORE_STATE
  }

private:
#define MORVANE_TAKE_STATE(type, name, ...) type name##_ = name;
  MORVANE_INSTRUMENT_STATE(MORVANE_TAKE_STATE)
#undef MORVANE_TAKE_STATE
};

}  // namespace morvane
