// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/qt_text.h"

namespace morvane {

bool FollowInterfaceLanguage(Language language) {
  // One for the whole program, holding the catalogue of the language shown, if it has one.
  static QTranslator qt_own;
  const std::string_view catalogue = About(language).qt_catalogue;
  if (catalogue.empty()) {
    QCoreApplication::removeTranslator(&qt_own);
    return true;
  }
  if (!qt_own.load(ToQString(catalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::removeTranslator(&qt_own);
    return false;
  }
  QCoreApplication::installTranslator(&qt_own);
  return true;
}

}  // namespace morvane
