// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <ctime>

#include "model/instrument_state.h"
#include "panel/control_panel.h"
#include "panel/recording_view.h"
#include "render/noise.h"
#include "render/refresh.h"

// A panel over fresh start-up settings and a recording view, the clock fixed so that every
// redraw draws the same noise. Settings may be adjusted before Start.

namespace morvane {

class PanelTest : public ::testing::Test {
protected:
  PanelTest() {
    ResetInstrumentState();
    ForgetLastDrawnValues();
    SetNoiseClock([] { return ClockSeconds{1000000}; });
    view.panel = &panel;
  }

  // The window's creation; its log is dropped.
  void Start() {
    panel.FormCreate();
    view.TakeLog();
  }

  RecordingView view;
  ControlPanel panel{view};
};

}  // namespace morvane
