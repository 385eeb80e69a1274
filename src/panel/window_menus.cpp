// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/window_menus.h"

#include "panel/interface_texts.h"

namespace morvane {

namespace {

// The window starts in French.
constexpr std::string_view kStartUp(Message message) { return Text(message, Language::fr); }

}  // namespace

// Lays out the menu bar as a flat table whose tree is held by names: an entry's parent is the name
// of an earlier entry, or empty for the bar itself. N1pixel1, for instance, hangs under ligne2,
// which hangs under ligne1. Names must stay unique, since captions are not: N1pixel1 and N1pixel2
// show the same text in different submenus. The size is repeated in the header's declaration, so a
// new entry changes both; with too few entries the array would still compile and end in nameless
// ones of kind Menu.
const std::array<WindowMenuEntry, 22> kWindowMenus = {{
    {"Fichier1", "", MenuKind::Menu, kFrenchTexts.Fichier1},
    {"Enregistrersous1", "Fichier1", MenuKind::Item, kFrenchTexts.Enregistrersous1},
    {"Jpeg1", "Fichier1", MenuKind::Item, kFrenchTexts.Jpeg1},
    {"Quitter1", "Fichier1", MenuKind::Item, kFrenchTexts.Quitter1},

    {"Edition1", "", MenuKind::Menu, kStartUp(Message::window_edition1)},
    {"Copier1", "Edition1", MenuKind::Item, kFrenchTexts.Copier1},

    {"ligne1", "", MenuKind::Menu, kFrenchTexts.ligne1},
    {"ligne2", "ligne1", MenuKind::Submenu, kStartUp(Message::window_ligne2)},
    {"N1pixel1", "ligne2", MenuKind::MarkedItem, kStartUp(Message::window_pixel_1)},
    {"N2pixels1", "ligne2", MenuKind::MarkedItem, kStartUp(Message::window_pixels_2)},
    {"N3pixels1", "ligne2", MenuKind::MarkedItem, kStartUp(Message::window_pixels_3)},
    {"point1", "ligne1", MenuKind::Submenu, kStartUp(Message::window_point1)},
    {"N1pixel2", "point1", MenuKind::MarkedItem, kStartUp(Message::window_pixel_1)},
    {"N2pixels2", "point1", MenuKind::MarkedItem, kStartUp(Message::window_pixels_2)},
    {"N3pixels2", "point1", MenuKind::MarkedItem, kStartUp(Message::window_pixels_3)},

    {"Grille1", "", MenuKind::Menu, kFrenchTexts.Grille1},
    {"On1", "Grille1", MenuKind::MarkedItem, kFrenchTexts.On1},
    {"Off1", "Grille1", MenuKind::MarkedItem, kFrenchTexts.Off1},
    {"Off2", "Grille1", MenuKind::MarkedItem, kStartUp(Message::window_off2)},

    {"Language1", "", MenuKind::Menu, kFrenchTexts.Language1},
    {"Franais1", "Language1", MenuKind::MarkedItem, About(Language::fr).name},
    {"English1", "Language1", MenuKind::MarkedItem, About(Language::en).name},
}};

}  // namespace morvane
