#include "ui/Unit1.h"

// The Fichier menu's own command; the two saves are the panel's.

namespace morvane {

// Ends the program: nothing is asked and nothing is saved.
void TForm1::Quitter1Click() { close(); }

}  // namespace morvane
