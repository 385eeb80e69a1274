// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/window_menus.h"

#include "panel/interface_texts.h"

namespace morvane {

// Holds the menu tree as a flat table: an entry hangs under the one its parent string names, which
// stands earlier, so one pass from the top meets parents before children. N1pixel1 leads to
// ligne2, then to ligne1, whose empty parent is the menu bar. Captions repeat, as "1 pixel" does
// in both submenus, so an entry is identified by its name. An array size above the number of rows
// would still compile, leaving blank entries at the end.
const std::array<WindowMenuEntry, 22> kWindowMenus = {{
    {"Fichier1", "", MenuKind::Menu, kFrenchTexts.Fichier1},
    {"Enregistrersous1", "Fichier1", MenuKind::Item, kFrenchTexts.Enregistrersous1},
    {"Jpeg1", "Fichier1", MenuKind::Item, kFrenchTexts.Jpeg1},
    {"Quitter1", "Fichier1", MenuKind::Item, kFrenchTexts.Quitter1},

    {"Edition1", "", MenuKind::Menu, "Edition"},
    {"Copier1", "Edition1", MenuKind::Item, kFrenchTexts.Copier1},

    {"ligne1", "", MenuKind::Menu, kFrenchTexts.ligne1},
    {"ligne2", "ligne1", MenuKind::Submenu, "On"},
    {"N1pixel1", "ligne2", MenuKind::MarkedItem, "1 pixel"},
    {"N2pixels1", "ligne2", MenuKind::MarkedItem, "2 pixels"},
    {"N3pixels1", "ligne2", MenuKind::MarkedItem, "3 pixels"},
    {"point1", "ligne1", MenuKind::Submenu, "Off"},
    {"N1pixel2", "point1", MenuKind::MarkedItem, "1 pixel"},
    {"N2pixels2", "point1", MenuKind::MarkedItem, "2 pixels"},
    {"N3pixels2", "point1", MenuKind::MarkedItem, "3 pixels"},

    {"Grille1", "", MenuKind::Menu, kFrenchTexts.Grille1},
    {"On1", "Grille1", MenuKind::MarkedItem, kFrenchTexts.On1},
    {"Off1", "Grille1", MenuKind::MarkedItem, kFrenchTexts.Off1},
    {"Off2", "Grille1", MenuKind::MarkedItem, "Off"},

    {"Language1", "", MenuKind::Menu, kFrenchTexts.Language1},
    {"Franais1", "Language1", MenuKind::MarkedItem, "Français"},
    {"English1", "Language1", MenuKind::MarkedItem, "English"},
}};

}  // namespace morvane
