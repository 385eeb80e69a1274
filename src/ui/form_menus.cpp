// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <map>

#include "panel/window_menus.h"
#include "ui/control_look.h"
#include "ui/qt_text.h"

// The menu bar as the window starts, from the panel's table: French captions, the marks of
// the start-up settings.

namespace morvane {

void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  std::map<std::string_view, QMenu*> menus;
  for (const WindowMenuEntry& entry : kWindowMenus) {
    const QString name = QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
    const QString caption = ToQString(entry.caption);
    if (entry.kind == MenuKind::Menu || entry.kind == MenuKind::Submenu) {
      QMenu* menu = entry.kind == MenuKind::Menu ? bar->addMenu(caption)
                                                 : menus.at(entry.parent)->addMenu(caption);
      menu->setObjectName(name);
      // Popups are windows of their own and do not inherit the window's font.
      menu->setFont(WindowFont());
      menus[entry.name] = menu;
      continue;
    }
    QAction* item = menus.at(entry.parent)->addAction(caption);
    item->setObjectName(name);
    // Only the panel moves the marks.
    if (entry.kind == MenuKind::MarkedItem) {
      item->setCheckable(true);
      item->setChecked(panel_.IsChecked(*FindControl(entry.name)));
    }
  }
  Quitter1 = findChild<QAction*>(QStringLiteral("Quitter1"));
  Copier1 = findChild<QAction*>(QStringLiteral("Copier1"));
}

}  // namespace morvane
