// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "ui/key_press_filter.h"
#include "ui/radio_group.h"

// Which handler each control's event calls; nothing else is bound. Every binding runs its
// handler through the panel's guard, so no error ever reaches Qt's event loop.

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

  bind_key_press(EditFrequence, &ControlPanel::EditFrequenceKeyPress);
  bind_key_press(EditVpp, &ControlPanel::EditVppKeyPress);
  bind_key_press(EditOffset, &ControlPanel::EditOffsetKeyPress);
  bind_key_press(EditDutyCycle, &ControlPanel::EditDutyCycleKeyPress);
  bind_key_press(EditNiveauBruit, &ControlPanel::EditNiveauBruitKeyPress);
  bind_key_press(EditPhase, &ControlPanel::EditPhaseKeyPress);
  bind_key_press(EditDecalageVertical, &ControlPanel::EditDecalageVerticalKeyPress);

  bind_click(ButtonBasedetempsPlus, &ControlPanel::ButtonBasedetempsPlusClick);
  bind_click(ButtonBasedetempsMoins, &ControlPanel::ButtonBasedetempsMoinsClick);
  bind_click(ButtonGainPlus, &ControlPanel::ButtonGainPlusClick);
  bind_click(ButtonGainMoins, &ControlPanel::ButtonGainMoinsClick);
  bind_click(ButtonPositionPlus, &ControlPanel::ButtonPositionPlusClick);
  bind_click(ButtonPositionMoins, &ControlPanel::ButtonPositionMoinsClick);

  bind_item(N1pixel1, &ControlPanel::N1pixel1Click);
  bind_item(N2pixels1, &ControlPanel::N2pixels1Click);
  bind_item(N3pixels1, &ControlPanel::N3pixels1Click);
  bind_item(N1pixel2, &ControlPanel::N1pixel2Click);
  bind_item(N2pixels2, &ControlPanel::N2pixels2Click);
  bind_item(N3pixels2, &ControlPanel::N3pixels2Click);
  bind_item(On1, &ControlPanel::On1Click);
  bind_item(Off1, &ControlPanel::Off1Click);
  bind_item(Off2, &ControlPanel::Off2Click);

  bind_item(Franais1, &ControlPanel::Franais1Click);
  bind_item(English1, &ControlPanel::English1Click);

  bind_item(Enregistrersous1, &ControlPanel::Enregistrersous1Click);
  bind_item(Jpeg1, &ControlPanel::Jpeg1Click);
  bind_window_item(Quitter1, &TForm1::Quitter1Click);
  bind_window_item(Copier1, &TForm1::Copier1Click);
}

}  // namespace morvane
