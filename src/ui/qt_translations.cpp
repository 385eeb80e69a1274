// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace morvane {

bool FollowInterfaceLanguage(bool french) {
  // One for the whole program, installed while the interface is French.
  static QTranslator qt_french;
  if (!french) {
    QCoreApplication::removeTranslator(&qt_french);
    return true;
  }
  if (qt_french.isEmpty() && !qt_french.load(QStringLiteral("qtbase_fr"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  QCoreApplication::installTranslator(&qt_french);
  return true;
}

}  // namespace morvane
