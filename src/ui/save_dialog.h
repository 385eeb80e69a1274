#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

class QWidget;

// The window's one file-save dialog, shared by both save commands. Between confirmed uses it
// keeps the full name last chosen and the position of the filter entry that was selected.

namespace morvane {

struct SaveDialogAnswer {
  bool accepted = false;
  QString file_name;
  int filter_index = 0;
};

// Asks the user for a name: proposed name, Qt name filters, selected filter position.
using SaveDialogAsk = std::function<SaveDialogAnswer(const QString& file_name,
                                                     const QStringList& filters, int filter_index)>;

class SaveDialog {
public:
  explicit SaveDialog(QWidget* parent);

  void SetDefaultExt(const QString& extension) { default_ext_ = extension; }
  // Description and pattern pairs separated by vertical bars: "Bitmaps|*.bmp|All files|*.*".
  void SetFilter(std::string_view filter);
  // Replaces how the user is asked; by default a modal QFileDialog.
  void SetAsk(SaveDialogAsk ask);

  // Asks for a name; false when the user cancelled, which changes nothing.
  bool Execute();
  const QString& FileName() const { return file_name_; }

private:
  QString file_name_ = QStringLiteral("oscillogram01");
  QString default_ext_;
  QStringList filters_;
  int filter_index_ = 0;
  SaveDialogAsk ask_;
};

}  // namespace morvane
