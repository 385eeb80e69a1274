// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "panel/control_panel.h"

class QComboBox;
class QLabel;
class QTableWidget;

// The measurements panel as a small tool window beside the main window, outside its fixed
// layout: a table of the panel's texts, a clipped value marked "*", the reason for a "—" or a
// clipped value as the cell's tooltip and accessible description; the pair's two choosers and
// its shift and phase below.

namespace morvane {

class MeasurementsWindow : public QWidget {
public:
  MeasurementsWindow(ControlPanel& panel, QWidget* parent);

  // Shows or hides itself as the panel says, with the panel's latest texts.
  void Refresh();

private:
  ControlPanel& panel_;
  QLabel* empty_;
  QTableWidget* table_;
  QLabel* pair_label_;
  QComboBox* pair_a_;
  QComboBox* pair_b_;
  QTableWidget* pair_table_;
};

}  // namespace morvane
