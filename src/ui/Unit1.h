#pragma once

#include <QMainWindow>

namespace morvane {

class TForm1 : public QMainWindow {
public:
  TForm1();
};

}  // namespace morvane
