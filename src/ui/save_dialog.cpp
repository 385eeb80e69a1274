#include "ui/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

#include "ui/qt_text.h"

namespace morvane {

namespace {

// "Bitmap files (*.bmp)" with "*.bmp" stays as it is; "All files" with "*.*" becomes
// "All files (*.*)", since Qt reads the patterns from the parentheses that end an entry.
QString NameFilter(const QString& description, const QString& pattern) {
  const QString ending = QLatin1Char('(') + pattern + QLatin1Char(')');
  if (description.endsWith(ending)) return description;
  return description + QLatin1Char(' ') + ending;
}

SaveDialogAnswer AskWithFileDialog(QWidget* parent, const QString& file_name,
                                   const QStringList& filters, int filter_index) {
  QFileDialog dialog(parent);
  // The same dialog on every desktop, and replacing a file asks nothing.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.value(filter_index));
  dialog.selectFile(file_name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {true, dialog.selectedFiles().front(),
          static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

}  // namespace

SaveDialog::SaveDialog(QWidget* parent)
    : ask_([parent](const QString& file_name, const QStringList& filters, int filter_index) {
        return AskWithFileDialog(parent, file_name, filters, filter_index);
      }) {}

void SaveDialog::SetFilter(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  filters_.clear();
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters_.append(NameFilter(parts[i], parts[i + 1]));
}

void SaveDialog::SetAsk(SaveDialogAsk ask) { ask_ = std::move(ask); }

bool SaveDialog::Execute() {
  const SaveDialogAnswer answer = ask_(file_name_, filters_, filter_index_);
  if (!answer.accepted) return false;
  file_name_ = answer.file_name;
  if (QFileInfo(file_name_).suffix().isEmpty()) file_name_ += QLatin1Char('.') + default_ext_;
  filter_index_ = answer.filter_index;
  return true;
}

}  // namespace morvane
