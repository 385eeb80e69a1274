// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "ui/qt_text.h"

namespace morvane {

namespace {

// Builds a modal form from the fields the panel describes and hands what the user entered back to
// it as strings. One widget is made per field, and the values go back in that same order, without
// names, so position alone ties a value to its field. Each widget also bears its field's name as
// object name, which is how a refusal finds the box to correct. A refusal leaves the dialog open
// for another try.
QWidget* FieldWidget(const DialogField& field, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (field.kind) {
    case FieldKind::Choice: {
      auto* box = new QComboBox(parent);
      for (const std::string& choice : field.choices) box->addItem(ToQString(choice));
      // A choice travels as its index in decimal, counted from 0: "2" selects the third item, and
      // ValueOf gives "2" back. std::stoi throws if the text does not begin with a number.
      box->setCurrentIndex(std::stoi(field.value));
      widget = box;
      break;
    }
    case FieldKind::Number:
      widget = new QLineEdit(ToQString(field.value), parent);
      break;
    case FieldKind::Check: {
      auto* check = new QCheckBox(parent);
      check->setChecked(field.value == "1");
      widget = check;
      break;
    }
  }
  // Each kind must have set the widget by here; a new FieldKind needs a case above and, if its
  // widget is of another class, a branch in ValueOf.
  widget->setObjectName(ToQString(field.name));
  widget->setAccessibleName(ToQString(field.label));
  return widget;
}

std::string ValueOf(const QWidget* widget) {
  if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
    return std::to_string(box->currentIndex());
  }
  if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
    return check->isChecked() ? "1" : "0";
  }
  // What is neither a combo box nor a check box is taken to be a line edit; its text goes back as
  // typed, for the panel to judge.
  return ToUtf8(qobject_cast<const QLineEdit*>(widget)->text());
}

}  // namespace

void RunViewDialog(ControlPanel& panel, ViewItem item, QWidget* parent) {
  const ViewDialog shown = panel.ViewDialogOf(item);
  QDialog dialog(parent);
  dialog.setObjectName("ViewDialog");
  dialog.setWindowTitle(ToQString(shown.title));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  std::vector<QWidget*> widgets;
  for (const DialogField& field : shown.fields) {
    QWidget* widget = FieldWidget(field, &dialog);
    auto* label = new QLabel(ToQString(field.label), &dialog);
    label->setBuddy(widget);
    form->addRow(label, widget);
    widgets.push_back(widget);
  }
  auto* refusal = new QLabel(&dialog);
  refusal->setObjectName("ViewDialogError");
  refusal->setTextFormat(Qt::PlainText);
  refusal->setWordWrap(true);
  refusal->hide();
  layout->addWidget(refusal);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("ViewDialogOK");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("ViewDialogCancel");
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // The captured references stay valid because exec() below blocks until the dialog closes, while
  // the locals are still in scope.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    std::vector<std::string> values;
    for (const QWidget* widget : widgets) values.push_back(ValueOf(widget));
    std::optional<DialogRefusal> refused;
    // The result is read right after this line, so Handle has to run the call before it returns.
    panel.Handle([&] { refused = panel.ApplyViewDialog(item, values); });
    if (!refused) {
      dialog.accept();
      return;
    }
    refusal->setText(ToQString(refused->text));
    refusal->show();
    if (QWidget* field = dialog.findChild<QWidget*>(ToQString(refused->field))) field->setFocus();
  });
  dialog.exec();
}

}  // namespace morvane
