// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

// Qt's file dialog keeps its state (last folder, folder history, sidebar, columns, view) in
// QtProject.conf in the user's configuration folder: read when a dialog is made, written when
// it is destroyed, with no option to turn either off. The program keeps nothing between runs.

namespace morvane {

// While it lives, Qt's settings are read from and written to a private folder of its own,
// removed with it: a dialog made and destroyed within its life starts from nothing and leaves
// nothing behind. Where no temporary folder can be made, Qt's own place stays and the dialog
// works as before. Nothing else in the program uses Qt's settings.
class DialogStateFolder {
public:
  DialogStateFolder();

private:
  QTemporaryDir folder_;
};

}  // namespace morvane
