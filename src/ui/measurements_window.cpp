// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measurements_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace morvane {

namespace {

// Mirrors the panel's measurements in a small window of its own. The constructor builds the
// labels, choosers and two tables once; Refresh then fills them from the panel's current texts, or
// hides the window. Both tables go through FillTable, which makes read-only cells with CellItem. A
// choice in either pair chooser goes to the panel and comes back through Refresh, which writes the
// panel's pair into the choosers with their signals blocked, so the round trip ends there.
QTableWidgetItem* CellItem(const MeasurementCell& cell) {
  auto* item = new QTableWidgetItem(ToQString(cell.clipped ? cell.text + " *" : cell.text));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (!cell.reason.empty()) {
    item->setToolTip(ToQString(cell.reason));
    item->setData(Qt::AccessibleDescriptionRole, ToQString(cell.reason));
  }
  if (cell.clipped) item->setForeground(QColor(0xA0, 0x10, 0x10));
  return item;
}

// Can run again on a filled table: setItem and setVerticalHeaderItem take ownership of the new
// item and delete the one it replaces. Cells beyond `columns` are ignored, so a row of three cells
// shows one when `columns` is 1.
void FillTable(QTableWidget* table, const std::vector<MeasurementRow>& rows, int columns) {
  table->setRowCount(static_cast<int>(rows.size()));
  table->setColumnCount(columns);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const MeasurementRow& row = rows[static_cast<std::size_t>(r)];
    table->setVerticalHeaderItem(r, new QTableWidgetItem(ToQString(row.label)));
    for (int c = 0; c < columns && c < static_cast<int>(row.cells.size()); ++c) {
      table->setItem(r, c, CellItem(row.cells[static_cast<std::size_t>(c)]));
    }
  }
  table->resizeColumnsToContents();
}

QComboBox* ChannelChooser(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  // Channel n sits at index n - 1, so code that reads or sets the index adds or subtracts 1.
  for (int ch = 1; ch <= 4; ++ch) box->addItem(QString::number(ch));
  return box;
}

}  // namespace

MeasurementsWindow::MeasurementsWindow(ControlPanel& panel, QWidget* parent)
    : QWidget(parent, Qt::Tool),
      panel_(panel),
      empty_(new QLabel(this)),
      table_(new QTableWidget(this)),
      pair_label_(new QLabel(this)),
      pair_a_(ChannelChooser(this, "MeasurePairA")),
      pair_b_(ChannelChooser(this, "MeasurePairB")),
      pair_table_(new QTableWidget(this)) {
  setObjectName("MeasurementsPanel");
  table_->setObjectName("MeasurementsTable");
  pair_table_->setObjectName("MeasuredPairTable");
  empty_->setObjectName("MeasurementsEmpty");
  for (QTableWidget* table : {table_, pair_table_}) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // As large as its cells: the window holds the whole table without scrolling.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  }
  pair_table_->horizontalHeader()->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(empty_);
  layout->addWidget(table_);
  layout->addWidget(pair_label_);
  auto* choosers = new QHBoxLayout;
  auto* a = new QLabel("A", this);
  a->setBuddy(pair_a_);
  auto* b = new QLabel("B", this);
  b->setBuddy(pair_b_);
  choosers->addWidget(a);
  choosers->addWidget(pair_a_);
  choosers->addWidget(b);
  choosers->addWidget(pair_b_);
  choosers->addStretch();
  layout->addLayout(choosers);
  layout->addWidget(pair_table_);
  // Sends both channels even when one changed: indexes 0 and 2 become SetMeasuredPair(1, 3). The
  // refresh afterwards shows the pair the panel holds.
  const auto chosen = [this] {
    panel_.Handle([this] {
      panel_.SetMeasuredPair(pair_a_->currentIndex() + 1, pair_b_->currentIndex() + 1);
    });
    Refresh();
  };
  // Connected after the choosers are filled, because adding the first item moves the index from -1
  // to 0 and would already report a choice.
  connect(pair_a_, &QComboBox::currentIndexChanged, this, chosen);
  connect(pair_b_, &QComboBox::currentIndexChanged, this, chosen);
}

void MeasurementsWindow::Refresh() {
  if (!panel_.MeasurementsShown()) {
    hide();
    return;
  }
  const MeasurementPanel& m = panel_.Measurements();
  setWindowTitle(ToQString(m.title));
  empty_->setText(ToQString(m.empty));
  empty_->setVisible(!m.empty.empty());
  table_->setVisible(m.empty.empty());
  const int columns = static_cast<int>(m.headers.size());
  // The columns must exist before their headers are set: Qt ignores a header item for a column
  // outside the count.
  table_->setColumnCount(columns);
  for (int c = 0; c < columns; ++c) {
    table_->setHorizontalHeaderItem(
        c, new QTableWidgetItem(ToQString(m.headers[static_cast<std::size_t>(c)])));
  }
  FillTable(table_, m.rows, columns);
  pair_label_->setText(ToQString(m.pair_label));
  {
    // Without the blockers, setting the first chooser would run the handler while the second still
    // shows the old channel: going from 1, 2 to 3, 4 would send the panel 3, 2.
    const QSignalBlocker block_a(pair_a_);
    const QSignalBlocker block_b(pair_b_);
    pair_a_->setCurrentIndex(m.pair_a - 1);
    pair_b_->setCurrentIndex(m.pair_b - 1);
  }
  FillTable(pair_table_, {m.shift, m.phase}, 1);
  adjustSize();
  if (!isVisible()) show();
}

}  // namespace morvane
