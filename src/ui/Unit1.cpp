// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

#include "ui/qt_translations.h"
#include "ui/save_dialog.h"

namespace morvane {

// Builds the window in a fixed order and keeps the replaceable callbacks that show messages,
// errors and the save dialog. The central widget must exist before the controls placed in it, and
// controls and menus before their events are bound and their pointers gathered by name. The
// panel's start-up comes last, when control lookups can already answer.
TForm1::TForm1()
    : message_presenter_([this](const QString& text, const QString& caption) {
        ShowMessageBox(this, text, caption);
      }),
      error_presenter_([this](const QString& text) { ShowErrorBox(this, text); }),
      save_dialog_ask_(
          [this](const QString& file_name, const QStringList& filters, int filter_index) {
            return AskWithFileDialog(this, file_name, filters, filter_index);
          }) {
  // Qt cannot take back a window half built: unwinding its widgets after a failed allocation
  // crashes inside Qt. The program ends here instead, saying why.
  try {
    BuildWindow();
    BuildControls();
    BuildMenus();
    FollowInterfaceLanguage(panel_.CurrentLanguage());
    BindEvents();
    FindControls();
    panel_.FormCreate();
  } catch (const std::bad_alloc&) {
    std::fputs("morvane: out of memory\n", stderr);
    // Ends the process without running destructors or exit handlers, so the partly built widgets
    // are never unwound.
    std::_Exit(1);
  }
}

void TForm1::SetMessagePresenter(MessagePresenter presenter) {
  message_presenter_ = std::move(presenter);
}

void TForm1::SetErrorPresenter(ErrorPresenter presenter) {
  error_presenter_ = std::move(presenter);
}

void TForm1::SetSaveDialogAsk(SaveDialogAsk ask) { save_dialog_ask_ = std::move(ask); }

void TForm1::FindControls() {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const std::string_view name = kControlNames[i];
    // The search covers nested children and matches object names, so a control renamed in the
    // layout or menu table must be renamed here too. Slot i has to correspond to Control value i,
    // because Find indexes by that value.
    controls_[i] = findChild<QObject*>(QString::fromLatin1(name.data(), name.size()));
    if (controls_[i] == nullptr) qFatal("the window has no control named %s", name.data());
  }
}

QObject* TForm1::Find(Control control) const {
  return controls_[static_cast<std::size_t>(control)];
}

}  // namespace morvane
