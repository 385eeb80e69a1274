// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio_group.h"

#include <QFontMetrics>
#include <QRadioButton>

#include "panel/window_layout.h"

namespace morvane {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {}

void RadioGroup::ClearItems() {
  for (QRadioButton* item : items_) delete item;
  items_.clear();
  item_index_ = -1;
}

void RadioGroup::AddItem(const QString& caption) {
  auto* item = new QRadioButton(caption, this);
  // Explicitly: a style sheet above would otherwise hand the item a font of its own.
  item->setFont(font());
  const int index = ItemCount();
  connect(item, &QRadioButton::toggled, this,
          [this, index](bool checked) { ItemToggled(index, checked); });
  PlaceInTabChain(item);
  items_.push_back(item);
  ArrangeItems();
  UpdateTabStop();
  item->show();
}

QString RadioGroup::ItemCaption(int index) const {
  return items_.at(static_cast<std::size_t>(index))->text();
}

void RadioGroup::SetItemIndex(int index) {
  if (index == item_index_) return;
  items_.at(static_cast<std::size_t>(index))->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

// Reached for user choices and for SetItemIndex alike; the previous item has already been
// cleared when the new one reports itself checked.
void RadioGroup::ItemToggled(int index, bool checked) {
  if (!checked || index == item_index_) return;
  item_index_ = index;
  UpdateTabStop();
  Q_EMIT Click();
}

// A new widget joins the end of the window's tab chain; the items belong right after the
// group. Qt only chains widgets that take focus, so the group takes it for that moment.
void RadioGroup::PlaceInTabChain(QRadioButton* item) {
  if (!items_.empty()) {
    QWidget::setTabOrder(items_.back(), item);
    return;
  }
  setFocusPolicy(Qt::ClickFocus);
  QWidget::setTabOrder(this, item);
  setFocusPolicy(Qt::NoFocus);
}

void RadioGroup::ArrangeItems() {
  const int caption_height = QFontMetrics(font()).height();
  const ControlPlace group = {x(), y(), width(), height()};
  for (int row = 0; row < ItemCount(); ++row) {
    const ControlPlace place = RadioItemPlace(group, caption_height, ItemCount(), row);
    items_[static_cast<std::size_t>(row)]->setGeometry(place.left, place.top, place.width,
                                                       place.height);
  }
}

// The group is one stop of the tab chain: the selected item, or the first while none is.
void RadioGroup::UpdateTabStop() {
  const int stop = item_index_ < 0 ? 0 : item_index_;
  for (int row = 0; row < ItemCount(); ++row)
    items_[static_cast<std::size_t>(row)]->setFocusPolicy(row == stop ? Qt::StrongFocus
                                                                      : Qt::ClickFocus);
}

}  // namespace morvane
