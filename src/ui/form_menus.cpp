// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "panel/interface_texts.h"
#include "ui/control_look.h"
#include "ui/qt_text.h"

// The menu bar as the window starts: French captions, the marks of the start-up settings.

namespace morvane {

namespace {

QMenu* NewMenu(QMenuBar* bar, const char* name, std::string_view caption) {
  QMenu* menu = bar->addMenu(ToQString(caption));
  menu->setObjectName(QString::fromLatin1(name));
  // Popups are windows of their own and do not inherit the window's font.
  menu->setFont(WindowFont());
  return menu;
}

QMenu* NewSubmenu(QMenu* parent, const char* name, std::string_view caption) {
  QMenu* menu = parent->addMenu(ToQString(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->setFont(WindowFont());
  return menu;
}

QAction* NewItem(QMenu* menu, const char* name, std::string_view caption) {
  QAction* item = menu->addAction(ToQString(caption));
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

// An item whose check mark shows a setting; only the panel moves the marks.
QAction* NewMarkedItem(QMenu* menu, const char* name, std::string_view caption, bool marked) {
  QAction* item = NewItem(menu, name, caption);
  item->setCheckable(true);
  item->setChecked(marked);
  return item;
}

}  // namespace

void TForm1::BuildMenus() {
  const InterfaceTexts& texts = kFrenchTexts;
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  Fichier1 = NewMenu(MainMenu1, "Fichier1", texts.Fichier1);
  Enregistrersous1 = NewItem(Fichier1, "Enregistrersous1", texts.Enregistrersous1);
  Jpeg1 = NewItem(Fichier1, "Jpeg1", texts.Jpeg1);
  Quitter1 = NewItem(Fichier1, "Quitter1", texts.Quitter1);

  Edition1 = NewMenu(MainMenu1, "Edition1", "Edition");
  Copier1 = NewItem(Edition1, "Copier1", texts.Copier1);

  ligne1 = NewMenu(MainMenu1, "ligne1", texts.ligne1);
  ligne2 = NewSubmenu(ligne1, "ligne2", "On");
  N1pixel1 = NewMarkedItem(ligne2, "N1pixel1", "1 pixel", panel_.IsChecked(Control::N1pixel1));
  N2pixels1 = NewMarkedItem(ligne2, "N2pixels1", "2 pixels", panel_.IsChecked(Control::N2pixels1));
  N3pixels1 = NewMarkedItem(ligne2, "N3pixels1", "3 pixels", panel_.IsChecked(Control::N3pixels1));
  point1 = NewSubmenu(ligne1, "point1", "Off");
  N1pixel2 = NewMarkedItem(point1, "N1pixel2", "1 pixel", panel_.IsChecked(Control::N1pixel2));
  N2pixels2 = NewMarkedItem(point1, "N2pixels2", "2 pixels", panel_.IsChecked(Control::N2pixels2));
  N3pixels2 = NewMarkedItem(point1, "N3pixels2", "3 pixels", panel_.IsChecked(Control::N3pixels2));

  Grille1 = NewMenu(MainMenu1, "Grille1", texts.Grille1);
  On1 = NewMarkedItem(Grille1, "On1", texts.On1, panel_.IsChecked(Control::On1));
  Off1 = NewMarkedItem(Grille1, "Off1", texts.Off1, panel_.IsChecked(Control::Off1));
  Off2 = NewMarkedItem(Grille1, "Off2", "Off", panel_.IsChecked(Control::Off2));

  Language1 = NewMenu(MainMenu1, "Language1", texts.Language1);
  Franais1 = NewMarkedItem(Language1, "Franais1", "Français", panel_.IsChecked(Control::Franais1));
  English1 = NewMarkedItem(Language1, "English1", "English", panel_.IsChecked(Control::English1));
}

}  // namespace morvane
