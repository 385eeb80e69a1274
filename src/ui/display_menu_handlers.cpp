#include "ui/Unit1.h"

#include <QAction>

#include "model/instrument_state.h"

// The Grille and Vecteur menus. Each item stores its setting, takes the only mark of its
// group and redraws; the six size items of both submenus are one group.

namespace morvane {

void TForm1::SelectGrid(int style, QAction* item) {
  Grille = style;
  for (QAction* grid_item : {On1, Off1, Off2}) grid_item->setChecked(grid_item == item);
  RefreshScreen();
}

void TForm1::SelectTraceStyle(bool vecteur, int size, QAction* item) {
  Vecteur = vecteur;
  // The submenu of the clicked item is marked first.
  const auto lines = {N1pixel1, N2pixels1, N3pixels1};
  const auto dots = {N1pixel2, N2pixels2, N3pixels2};
  for (QAction* size_item : vecteur ? lines : dots) size_item->setChecked(size_item == item);
  for (QAction* size_item : vecteur ? dots : lines) size_item->setChecked(size_item == item);
  EpaisseurVecteur = size;
  RefreshScreen();
}

void TForm1::On1Click() { SelectGrid(1, On1); }
void TForm1::Off1Click() { SelectGrid(2, Off1); }
void TForm1::Off2Click() { SelectGrid(3, Off2); }

void TForm1::N1pixel1Click() { SelectTraceStyle(true, 1, N1pixel1); }
void TForm1::N2pixels1Click() { SelectTraceStyle(true, 2, N2pixels1); }
void TForm1::N3pixels1Click() { SelectTraceStyle(true, 3, N3pixels1); }
void TForm1::N1pixel2Click() { SelectTraceStyle(false, 1, N1pixel2); }
void TForm1::N2pixels2Click() { SelectTraceStyle(false, 2, N2pixels2); }
void TForm1::N3pixels2Click() { SelectTraceStyle(false, 3, N3pixels2); }

}  // namespace morvane
