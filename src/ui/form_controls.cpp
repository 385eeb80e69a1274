// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

#include "panel/window_layout.h"
#include "ui/control_look.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

// Every control of the window at its place, with its caption, font and colour, from the panel's
// table. Qt chains the keyboard focus in the order widgets are created, which is the table's.

namespace morvane {

namespace {

QWidget* NewWidget(const WindowControl& control, QWidget* parent, ControlPanel& panel) {
  const QString caption = ToQString(control.caption);
  switch (control.kind) {
    case ControlKind::GroupBox:
      return new QGroupBox(caption, parent);
    case ControlKind::RadioGroup: {
      auto* group = new RadioGroup(parent);
      group->setTitle(caption);
      return group;
    }
    case ControlKind::Edit:
      return new QLineEdit(parent);
    case ControlKind::ReadOnlyEdit: {
      auto* edit = new QLineEdit(parent);
      edit->setReadOnly(true);
      return edit;
    }
    case ControlKind::Label:
      return new QLabel(caption, parent);
    case ControlKind::Button:
      return new QPushButton(caption, parent);
    case ControlKind::Picture:
      return new PictureView(panel, parent);
  }
  qFatal("no widget for %s", control.name.data());
}

QFont FontOf(const WindowControl& control) {
  switch (control.kind) {
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
      return BoldWindowFont();
    case ControlKind::Button:
      return ButtonFont();
    default:
      return control.bold ? BoldWindowFont() : WindowFont();
  }
}

}  // namespace

void TForm1::BuildControls() {
  std::map<std::string_view, QWidget*> built;
  for (const WindowControl& control : kWindowControls) {
    QWidget* parent = control.parent.empty() ? centralWidget() : built.at(control.parent);
    QWidget* widget = NewWidget(control, parent, panel_);
    widget->setObjectName(QString::fromLatin1(control.name.data(), qsizetype(control.name.size())));
    widget->setGeometry(control.place.left, control.place.top, control.place.width,
                        control.place.height);
    // Set on each control: a style sheet above would otherwise hand nested ones its own font.
    widget->setFont(FontOf(control));
    if (control.colour) morvane::SetFontColour(widget, *control.colour);
    // Items after the font: each takes its group's.
    if (auto* group = qobject_cast<RadioGroup*>(widget)) {
      for (const std::string_view item : control.items) group->AddItem(ToQString(item));
    }
    built[control.name] = widget;
  }
  Image1 = static_cast<PictureView*>(built.at("Image1"));
  RadioGroupNumeroVoie = static_cast<RadioGroup*>(built.at("RadioGroupNumeroVoie"));
  RadioGroupForme = static_cast<RadioGroup*>(built.at("RadioGroupForme"));
}

}  // namespace morvane
