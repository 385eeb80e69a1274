// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show a window like the program's: the same size, a
// menu bar and a line of text, so that it loads the same font stack. The yardstick for the
// program's start-up.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "first_picture.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(731, 505);
  window.menuBar()->addMenu(QStringLiteral("Fichier"))->addAction(QStringLiteral("Quitter"));
  auto* text = new QLabel(QStringLiteral("Réglage Oscilloscope"));
  window.setCentralWidget(text);
  QuitAfterFirstPaint quit(text);
  window.show();
  return QApplication::exec();
}
