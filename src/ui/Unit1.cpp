#include "ui/Unit1.h"

namespace morvane {

TForm1::TForm1() { setWindowTitle(QStringLiteral("Morvane      1.2.1")); }

}  // namespace morvane
