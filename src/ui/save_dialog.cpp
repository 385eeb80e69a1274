// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/save_dialog.h"

#include <QFileDialog>

#include "ui/dialog_state.h"
#include "ui/plain_text_boxes.h"
#include "ui/qt_text.h"

namespace morvane {

// Asks for a save name in a Qt file dialog. NameFilters keeps the order of the panel's filters, so
// a position means the same filter going into AskWithFileDialog and coming out.
QStringList NameFilters(std::span<const FileFilter> filters) {
  QStringList name_filters;
  for (const FileFilter& filter : filters) name_filters.append(ToQString(FilterCaption(filter)));
  return name_filters;
}

SaveDialogAnswer AskWithFileDialog(QWidget* parent, const QString& file_name,
                                   const QStringList& filters, int filter_index) {
  const DialogStateFolder state;  // outlives the dialog, which writes its state when destroyed
  QFileDialog dialog(parent);
  ShowItsBoxesAsPlainText(dialog);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  // value() gives an empty string for a position outside the list, where indexing would be out of
  // bounds.
  dialog.selectNameFilter(filters.value(filter_index));
  dialog.selectFile(file_name);
  // Cancelling returns the default answer, with accepted false.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {true, dialog.selectedFiles().front(),
          static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

}  // namespace morvane
