// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/control_panel.h"

#include "model/instrument_state.h"

// The Grille and Vecteur menus. Each item stores its setting, takes the only mark of its
// group and redraws; the six size items of both submenus are one group.

namespace morvane {

void ControlPanel::SelectGrid(int style, Control item) {
  Grille = style;
  for (const Control grid_item : {Control::On1, Control::Off1, Control::Off2})
    SetChecked(grid_item, grid_item == item);
  RefreshScreen();
}

void ControlPanel::SelectTraceStyle(bool vecteur, int size, Control item) {
  Vecteur = vecteur;
  // The submenu of the clicked item is marked first.
  const auto lines = {Control::N1pixel1, Control::N2pixels1, Control::N3pixels1};
  const auto dots = {Control::N1pixel2, Control::N2pixels2, Control::N3pixels2};
  for (const Control size_item : vecteur ? lines : dots) SetChecked(size_item, size_item == item);
  for (const Control size_item : vecteur ? dots : lines) SetChecked(size_item, size_item == item);
  EpaisseurVecteur = size;
  RefreshScreen();
}

void ControlPanel::On1Click() { SelectGrid(1, Control::On1); }
void ControlPanel::Off1Click() { SelectGrid(2, Control::Off1); }
void ControlPanel::Off2Click() { SelectGrid(3, Control::Off2); }

void ControlPanel::N1pixel1Click() { SelectTraceStyle(true, 1, Control::N1pixel1); }
void ControlPanel::N2pixels1Click() { SelectTraceStyle(true, 2, Control::N2pixels1); }
void ControlPanel::N3pixels1Click() { SelectTraceStyle(true, 3, Control::N3pixels1); }
void ControlPanel::N1pixel2Click() { SelectTraceStyle(false, 1, Control::N1pixel2); }
void ControlPanel::N2pixels2Click() { SelectTraceStyle(false, 2, Control::N2pixels2); }
void ControlPanel::N3pixels2Click() { SelectTraceStyle(false, 3, Control::N3pixels2); }

}  // namespace morvane
