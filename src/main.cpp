// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <exception>

#include "ui/Unit1.h"
#include "ui/application_identity.h"
#include "ui/message_boxes.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  morvane::NameApplication();
  try {
    morvane::TForm1 form;
    form.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    // Only the window's creation can get here: its handlers keep their errors to themselves.
    morvane::ShowErrorBox(nullptr, QString::fromUtf8(error.what()));
    return 0;
  }
}
