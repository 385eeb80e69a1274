// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plain_text_boxes.h"

#include <QChildEvent>
#include <QMessageBox>

namespace morvane {

namespace {

// A box is polished before it first shows, and its parent told so: the text format can still
// change then, and the box takes its size from it as it shows.
class PlainTextBoxes : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished) {
      auto* box = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(event)->child());
      if (box != nullptr) box->setTextFormat(Qt::PlainText);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void ShowItsBoxesAsPlainText(QWidget& dialog) {
  dialog.installEventFilter(new PlainTextBoxes(&dialog));
}

}  // namespace morvane
