// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QString>

#include <vector>

class QRadioButton;

// A group box with a column of radio buttons, one selected at most. Selecting a different
// item, by the user or by code, announces Click at once, before the selection call returns;
// selecting the item already selected announces nothing.

namespace morvane {

class RadioGroup : public QGroupBox {
  Q_OBJECT

public:
  explicit RadioGroup(QWidget* parent);

  // Leaves no item selected, without announcing it.
  void ClearItems();
  void AddItem(const QString& caption);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  QString ItemCaption(int index) const;

  // -1 while no item is selected.
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);

Q_SIGNALS:
  void Click();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void ItemToggled(int index, bool checked);
  void PlaceInTabChain(QRadioButton* item);
  void ArrangeItems();
  void UpdateTabStop();

  std::vector<QRadioButton*> items_;
  int item_index_ = -1;
};

}  // namespace morvane
