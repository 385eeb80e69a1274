// The least a Qt Widgets program does to show a window of the same size: the yardstick for
// the program's start-up.

#include <QApplication>
#include <QWidget>

#include "first_picture.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(731, 505);
  QuitAfterFirstPaint quit(&window);
  window.show();
  return QApplication::exec();
}
