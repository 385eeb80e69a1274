// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "panel/control_bindings.h"
#include "ui/key_press_filter.h"
#include "ui/radio_group.h"

// Which handler each control's event calls, from the panel's tables by the widget's name;
// nothing else is bound. Every binding runs its handler through the panel's guard, so no error
// ever reaches Qt's event loop.

namespace morvane {

void TForm1::BindEvents() {
  const auto bind_click = [this](QPushButton* button, void (ControlPanel::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { panel_.Handle([this, handler] { (panel_.*handler)(); }); });
  };
  const auto bind_item = [this](QAction* item, void (ControlPanel::*handler)()) {
    connect(item, &QAction::triggered, this,
            [this, handler] { panel_.Handle([this, handler] { (panel_.*handler)(); }); });
  };
  const auto bind_window_item = [this](QAction* item, void (TForm1::*handler)()) {
    connect(item, &QAction::triggered, this,
            [this, handler] { panel_.Handle([this, handler] { (this->*handler)(); }); });
  };
  const auto bind_key_press = [this](QLineEdit* field, void (ControlPanel::*handler)(char32_t)) {
    field->installEventFilter(new KeyPressFilter(
        [this, handler](QChar key) {
          panel_.Handle([this, handler, key] { (panel_.*handler)(key.unicode()); });
        },
        field));
  };
  const auto bind_choice = [this](RadioGroup* group, Control name) {
    connect(group, &RadioGroup::Click, this, [this, group, name] {
      panel_.Handle([this, group, name] { panel_.ChooseItem(name, group->ItemIndex()); });
    });
  };

  bind_choice(RadioGroupNumeroVoie, Control::RadioGroupNumeroVoie);
  bind_choice(RadioGroupForme, Control::RadioGroupForme);

  const auto named = [](std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
  };
  // A button's click, or a menu item's.
  for (const auto& [name, handler] : kClickBindings) {
    if (auto* button = findChild<QPushButton*>(named(name)))
      bind_click(button, handler);
    else
      bind_item(findChild<QAction*>(named(name)), handler);
  }
  for (const auto& [name, handler] : kKeyPressBindings)
    bind_key_press(findChild<QLineEdit*>(named(name)), handler);

  bind_window_item(Quitter1, &TForm1::Quitter1Click);
  bind_window_item(Copier1, &TForm1::Copier1Click);
}

}  // namespace morvane
