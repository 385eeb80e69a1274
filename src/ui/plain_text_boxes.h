// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Qt's own dialogs open message boxes that quote file names (the file dialog asks before it
// deletes one), in Qt's automatic format, where a tag on the name's line turns the whole text
// into markup that can forge lines or load pictures.

namespace morvane {

// Every message box `dialog` opens from then on shows its text as plain text.
void ShowItsBoxesAsPlainText(QWidget& dialog);

}  // namespace morvane
