#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  morvane::TForm1 form;
  form.show();
  return QApplication::exec();
}
