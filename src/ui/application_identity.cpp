// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_identity.h"

#include <QCoreApplication>

namespace morvane {

// Sets Qt's process-wide application name and version; MORVANE_VERSION must expand to a string
// literal.
void NameApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Morvane"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
}

}  // namespace morvane
