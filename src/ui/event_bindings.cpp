#include "ui/Unit1.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "ui/key_press_filter.h"
#include "ui/radio_group.h"

// Which handler each control's event calls; nothing else is bound. Every binding runs its
// handler through Handle, so no error ever reaches Qt's event loop.

namespace morvane {

void TForm1::BindEvents() {
  const auto bind_click = [this](QPushButton* button, void (TForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] { Handle(handler); });
  };
  const auto bind_item = [this](QAction* item, void (TForm1::*handler)()) {
    connect(item, &QAction::triggered, this, [this, handler] { Handle(handler); });
  };
  const auto bind_key_press = [this](QLineEdit* field, void (TForm1::*handler)(QChar)) {
    field->installEventFilter(
        new KeyPressFilter([this, handler](QChar key) { HandleKeyPress(handler, key); }, field));
  };

  connect(RadioGroupNumeroVoie, &RadioGroup::Click, this,
          [this] { Handle(&TForm1::RadioGroupNumeroVoieClick); });
  connect(RadioGroupForme, &RadioGroup::Click, this,
          [this] { Handle(&TForm1::RadioGroupFormeClick); });

  bind_key_press(EditFrequence, &TForm1::EditFrequenceKeyPress);
  bind_key_press(EditVpp, &TForm1::EditVppKeyPress);
  bind_key_press(EditOffset, &TForm1::EditOffsetKeyPress);
  bind_key_press(EditDutyCycle, &TForm1::EditDutyCycleKeyPress);
  bind_key_press(EditNiveauBruit, &TForm1::EditNiveauBruitKeyPress);
  bind_key_press(EditPhase, &TForm1::EditPhaseKeyPress);
  bind_key_press(EditDecalageVertical, &TForm1::EditDecalageVerticalKeyPress);

  bind_click(ButtonBasedetempsPlus, &TForm1::ButtonBasedetempsPlusClick);
  bind_click(ButtonBasedetempsMoins, &TForm1::ButtonBasedetempsMoinsClick);
  bind_click(ButtonGainPlus, &TForm1::ButtonGainPlusClick);
  bind_click(ButtonGainMoins, &TForm1::ButtonGainMoinsClick);
  bind_click(ButtonPositionPlus, &TForm1::ButtonPositionPlusClick);
  bind_click(ButtonPositionMoins, &TForm1::ButtonPositionMoinsClick);

  bind_item(N1pixel1, &TForm1::N1pixel1Click);
  bind_item(N2pixels1, &TForm1::N2pixels1Click);
  bind_item(N3pixels1, &TForm1::N3pixels1Click);
  bind_item(N1pixel2, &TForm1::N1pixel2Click);
  bind_item(N2pixels2, &TForm1::N2pixels2Click);
  bind_item(N3pixels2, &TForm1::N3pixels2Click);
  bind_item(On1, &TForm1::On1Click);
  bind_item(Off1, &TForm1::Off1Click);
  bind_item(Off2, &TForm1::Off2Click);

  bind_item(Franais1, &TForm1::Franais1Click);
  bind_item(English1, &TForm1::English1Click);

  bind_item(Enregistrersous1, &TForm1::Enregistrersous1Click);
  bind_item(Jpeg1, &TForm1::Jpeg1Click);
  bind_item(Quitter1, &TForm1::Quitter1Click);
  bind_item(Copier1, &TForm1::Copier1Click);
}

}  // namespace morvane
