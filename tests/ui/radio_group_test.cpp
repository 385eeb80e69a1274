// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "ui/radio_group.h"

// The selection semantics the window's handlers rely on.

namespace morvane {

class RadioGroupTest : public QObject {
  Q_OBJECT

private:
  QWidget window_;
  RadioGroup* group_ = nullptr;
  std::vector<QString> events_;

  QRadioButton* ItemButton(int index) const {
    return group_->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).at(index);
  }

private Q_SLOTS:
  void init() {
    group_ = new RadioGroup(&window_);
    group_->setGeometry(0, 0, 153, 121);
    for (const char* item : {"a", "b", "c"}) group_->AddItem(QString::fromLatin1(item));
    events_.clear();
    connect(group_, &RadioGroup::Click, this,
            [this] { events_.push_back(QStringLiteral("click %1").arg(group_->ItemIndex())); });
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
  }

  void cleanup() { delete group_; }

  void startsWithNoSelection() {
    QCOMPARE(group_->ItemIndex(), -1);
    QCOMPARE(group_->ItemCount(), 3);
    QCOMPARE(group_->ItemCaption(2), QStringLiteral("c"));
  }

  // The handler runs inside the call, already seeing the new index.
  void codeSelectionAnnouncesAChangeBeforeReturning() {
    group_->SetItemIndex(1);
    events_.push_back(QStringLiteral("returned"));
    QCOMPARE(events_, (std::vector<QString>{"click 1", "returned"}));
    QVERIFY(ItemButton(1)->isChecked());
  }

  void selectingTheSelectedItemAnnouncesNothing() {
    group_->SetItemIndex(2);
    group_->SetItemIndex(2);
    ItemButton(2)->click();
    QCOMPARE(events_, (std::vector<QString>{"click 2"}));
  }

  void userChoiceAnnouncesAChange() {
    group_->SetItemIndex(0);
    ItemButton(2)->click();
    QCOMPARE(group_->ItemIndex(), 2);
    QVERIFY(!ItemButton(0)->isChecked());
    QCOMPARE(events_, (std::vector<QString>{"click 0", "click 2"}));
  }

  // Emptying is silent and forgets the selection, so selecting the same index again after a
  // refill is a change.
  void refillingMakesTheSameIndexAChange() {
    group_->SetItemIndex(1);
    group_->ClearItems();
    QCOMPARE(group_->ItemIndex(), -1);
    QCOMPARE(group_->ItemCount(), 0);
    for (const char* item : {"x", "y", "z"}) group_->AddItem(QString::fromLatin1(item));
    group_->SetItemIndex(1);
    QCOMPARE(events_, (std::vector<QString>{"click 1", "click 1"}));
    QCOMPARE(ItemButton(1)->text(), QStringLiteral("y"));
  }

  // The group is one stop of the tab chain: its selected item.
  void onlyTheSelectedItemTakesTabFocus() {
    group_->SetItemIndex(2);
    QCOMPARE(ItemButton(2)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ItemButton(0)->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(ItemButton(1)->focusPolicy(), Qt::ClickFocus);
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::RadioGroupTest)
#include "radio_group_test.moc"
