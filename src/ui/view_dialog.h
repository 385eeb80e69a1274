// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/control_panel.h"

class QWidget;

// The small modal dialog of a further view (trigger, XY, math, spectrum, coupling): the fields
// the panel gives, each named after its field; OK hands their values to the panel, which puts
// them in force or says which field to correct, and the dialog stays open on that field.

namespace morvane {

void RunViewDialog(ControlPanel& panel, ViewItem item, QWidget* parent);

}  // namespace morvane
