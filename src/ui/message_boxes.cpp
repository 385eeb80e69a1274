// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace morvane {

// Both functions build their box on the stack and run it with exec(), so the caller continues only
// once the user has closed it.
void ShowMessageBox(QWidget* parent, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                  parent);
  box.exec();
}

}  // namespace morvane
