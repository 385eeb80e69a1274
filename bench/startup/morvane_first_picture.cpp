// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts, up to its first picture on screen.

#include <QApplication>

#include "first_picture.h"
#include "ui/Unit1.h"
#include "ui/application_identity.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  morvane::NameApplication();
  morvane::TForm1 form;
  QuitAfterFirstPaint quit(form.findChild<QWidget*>(QStringLiteral("Image1")));
  form.show();
  return QApplication::exec();
}
