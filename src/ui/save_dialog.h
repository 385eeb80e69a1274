// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

#include "panel/panel_view.h"

class QWidget;

// How the window asks for the name a save writes to. What the dialog remembers between uses
// is the panel's.

namespace morvane {

struct SaveDialogAnswer {
  bool accepted = false;
  QString file_name;
  int filter_index = 0;
};

// Asks the user for a name: proposed name, Qt name filters, selected filter position.
using SaveDialogAsk = std::function<SaveDialogAnswer(const QString& file_name,
                                                     const QStringList& filters, int filter_index)>;

// The filter entries as the dialog lists them (FilterCaption): Qt reads the patterns there.
QStringList NameFilters(std::span<const FileFilter> filters);

// A modal QFileDialog: the same on every desktop, and replacing a file asks nothing.
SaveDialogAnswer AskWithFileDialog(QWidget* parent, const QString& file_name,
                                   const QStringList& filters, int filter_index);

}  // namespace morvane
