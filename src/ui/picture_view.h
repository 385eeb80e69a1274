// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "panel/control_panel.h"

#include <array>

class QAction;

// Shows the oscillogram: the panel's canvas, wrapped, never copied. While the measuring
// cursors are on it draws them and their readout over it, on the screen alone: the canvas,
// which the saves and the copy take, never holds them. Its context menu turns them on and off,
// and below them offers the further views (picture_views.h): their dialogs, and the
// measurements in a tool window of their own, outside the window's layout.

namespace morvane {

class MeasurementsWindow;

class PictureView : public QWidget {
public:
  PictureView(ControlPanel& panel, QWidget* parent);

  // Paints again, and writes the cursors' readout, one line a reading, as the picture's
  // accessible description, which screen readers read out; empty while the cursors are off.
  void Refresh();

protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void PaintCursors(QPainter& painter);
  void PaintReadout(QPainter& painter);
  void ToggleCursors();
  void OpenMenu(QPoint global);
  void ChooseView(ViewItem item);

  ControlPanel& panel_;
  // The context menu's item, named Curseurs1, checked while the cursors are shown.
  QAction* cursors_item_;
  // The views' items, named after them, checked while their view is on.
  std::array<QAction*, kViewItems.size()> view_items_;
  MeasurementsWindow* measurements_;
};

}  // namespace morvane
