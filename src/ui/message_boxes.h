// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The two kinds of box the window shows. The window calls them through replaceable
// presenters, so a test can record what would be shown and answer at once.

namespace morvane {

// A message of the redraw: its text, the caption as title, no icon, one OK button.
using MessagePresenter = std::function<void(const QString& text, const QString& caption)>;

// An error that escaped a handler: its text, the application's name as title, an error icon.
using ErrorPresenter = std::function<void(const QString& text)>;

void ShowMessageBox(QWidget* parent, const QString& text, const QString& caption);
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace morvane
