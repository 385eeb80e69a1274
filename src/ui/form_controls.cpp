// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "panel/interface_texts.h"
#include "ui/control_look.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

// Every control of the window at its place, with its caption, font and colour. Qt chains the
// keyboard focus in the order widgets are created, so they are created in tab order.

namespace morvane {

namespace {

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  // Set on each control: a style sheet above would otherwise hand nested ones its own font.
  widget->setFont(WindowFont());
  return widget;
}

QGroupBox* NewGroupBox(QWidget* parent, const char* name, QRect place, std::string_view caption) {
  return Place(new QGroupBox(ToQString(caption), parent), name, place.x(), place.y(), place.width(),
               place.height());
}

RadioGroup* NewRadioGroup(QWidget* parent, const char* name, QRect place, std::string_view caption,
                          auto items) {
  auto* group =
      Place(new RadioGroup(parent), name, place.x(), place.y(), place.width(), place.height());
  group->setTitle(ToQString(caption));
  for (std::string_view item : items) group->AddItem(ToQString(item));
  return group;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, QRect place, Colour colour) {
  auto* edit =
      Place(new QLineEdit(parent), name, place.x(), place.y(), place.width(), place.height());
  edit->setFont(BoldWindowFont());
  SetFontColour(edit, colour);
  return edit;
}

QLineEdit* NewReadOnlyEdit(QWidget* parent, const char* name, QRect place, Colour colour) {
  QLineEdit* edit = NewEdit(parent, name, place, colour);
  edit->setReadOnly(true);
  return edit;
}

QLabel* NewLabel(QWidget* parent, const char* name, QRect place, std::string_view caption) {
  return Place(new QLabel(ToQString(caption), parent), name, place.x(), place.y(), place.width(),
               place.height());
}

QPushButton* NewButton(QWidget* parent, const char* name, QRect place, const char* caption) {
  auto* button = Place(new QPushButton(QString::fromLatin1(caption), parent), name, place.x(),
                       place.y(), place.width(), place.height());
  button->setFont(ButtonFont());
  return button;
}

// The small group boxes of the signal column each hold one entry field at the same place.
QLineEdit* NewEntryGroup(QWidget* parent, const char* group_name, const char* edit_name, int top,
                         std::string_view caption, QGroupBox*& group) {
  group = NewGroupBox(parent, group_name, {8, top, 137, 41}, caption);
  return NewEdit(group, edit_name, {16, 16, 81, 21}, clRed);
}

}  // namespace

void TForm1::BuildControls() {
  QWidget* client = centralWidget();
  const InterfaceTexts& texts = kFrenchTexts;

  GroupBoxSignal =
      NewGroupBox(client, "GroupBoxSignal", {560, 8, 153, 433}, "Réglage Signal (Voie 1)");
  EditFrequence = NewEntryGroup(GroupBoxSignal, "GroupBoxFrequence", "EditFrequence", 144,
                                texts.GroupBoxFrequence, GroupBoxFrequence);
  EditVpp =
      NewEntryGroup(GroupBoxSignal, "GroupBoxVpp", "EditVpp", 192, texts.GroupBoxVpp, GroupBoxVpp);
  EditOffset = NewEntryGroup(GroupBoxSignal, "GroupBoxOffset", "EditOffset", 240, "Offset (V)",
                             GroupBoxOffset);
  EditDutyCycle = NewEntryGroup(GroupBoxSignal, "GroupBoxDutyCycle", "EditDutyCycle", 336,
                                texts.GroupBoxDutyCycle, GroupBoxDutyCycle);
  EditNiveauBruit = NewEntryGroup(GroupBoxSignal, "GroupBoxBruit", "EditNiveauBruit", 384,
                                  texts.GroupBoxBruit, GroupBoxBruit);
  EditPhase =
      NewEntryGroup(GroupBoxSignal, "GroupPhase", "EditPhase", 288, texts.GroupPhase, GroupPhase);
  RadioGroupForme = NewRadioGroup(GroupBoxSignal, "RadioGroupForme", {8, 16, 137, 121},
                                  texts.RadioGroupForme, texts.FormeItems);

  GroupBoxOscillo =
      NewGroupBox(client, "GroupBoxOscillo", {168, 8, 385, 121}, texts.GroupBoxOscillo);
  GroupBoxBasedetemps = NewGroupBox(GroupBoxOscillo, "GroupBoxBasedetemps", {8, 16, 121, 97},
                                    texts.GroupBoxBasedetemps);
  EditBasedetemps =
      NewReadOnlyEdit(GroupBoxBasedetemps, "EditBasedetemps", {8, 32, 57, 21}, clBlack);
  Label10 = NewLabel(GroupBoxBasedetemps, "Label10", {72, 36, 25, 13}, "/ div.");
  ButtonBasedetempsPlus =
      NewButton(GroupBoxBasedetemps, "ButtonBasedetempsPlus", {64, 64, 41, 25}, "+");
  ButtonBasedetempsMoins =
      NewButton(GroupBoxBasedetemps, "ButtonBasedetempsMoins", {16, 64, 41, 25}, "-");

  GroupBoxGain =
      NewGroupBox(GroupBoxOscillo, "GroupBoxGain", {136, 16, 121, 97}, "Amplification (Voie 1)");
  EditGain = NewReadOnlyEdit(GroupBoxGain, "EditGain", {8, 32, 57, 21}, clRed);
  Label11 = NewLabel(GroupBoxGain, "Label11", {72, 36, 25, 13}, "/ div.");
  ButtonGainMoins = NewButton(GroupBoxGain, "ButtonGainMoins", {16, 64, 41, 25}, "-");
  ButtonGainPlus = NewButton(GroupBoxGain, "ButtonGainPlus", {64, 64, 41, 25}, "+");

  GroupBoxDecalageVertical = NewGroupBox(GroupBoxOscillo, "GroupBoxDecalageVertical",
                                         {264, 16, 113, 97}, "Position (Voie 1)");
  EditDecalageVertical =
      NewEdit(GroupBoxDecalageVertical, "EditDecalageVertical", {16, 32, 65, 21}, clRed);
  Label1 = NewLabel(GroupBoxDecalageVertical, "Label1", {88, 36, 7, 13}, "V");
  ButtonPositionMoins =
      NewButton(GroupBoxDecalageVertical, "ButtonPositionMoins", {8, 64, 41, 25}, "-");
  ButtonPositionPlus =
      NewButton(GroupBoxDecalageVertical, "ButtonPositionPlus", {56, 64, 41, 25}, "+");

  RadioGroupNumeroVoie = NewRadioGroup(client, "RadioGroupNumeroVoie", {8, 8, 153, 121},
                                       texts.RadioGroupNumeroVoie, texts.ChannelItems);

  Image1 = Place(new PictureView(panel_.Picture(), client), "Image1", 8, 136, Canvas::kWidth,
                 Canvas::kHeight);
  Label6 = NewLabel(client, "Label6", {24, 428, 255, 13}, "Générateur d'oscillogrammes");
  Label6->setFont(BoldWindowFont());
  morvane::SetFontColour(Label6, clPurple);
}

}  // namespace morvane
