// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_state.h"

#include <QSettings>

namespace morvane {

DialogStateFolder::DialogStateFolder() {
  if (!folder_.isValid()) return;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
  // The system-wide fallbacks are read too: a folder that nothing makes.
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                     folder_.filePath(QStringLiteral("system")));
}

}  // namespace morvane
