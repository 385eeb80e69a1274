// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/control_panel.h"

#include <exception>
#include <new>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"
#include "model/scale_settings.h"
#include "texts/texts.h"

namespace morvane {

// The start-up settings, or those a link gave the page before its start-up.
std::array<bool, kControlCount> MarksOfSettingsInForce() {
  constexpr std::array<Control, 3> kLineSizes = {Control::N1pixel1, Control::N2pixels1,
                                                 Control::N3pixels1};
  constexpr std::array<Control, 3> kDotSizes = {Control::N1pixel2, Control::N2pixels2,
                                                Control::N3pixels2};
  constexpr std::array<Control, 3> kGrids = {Control::On1, Control::Off1, Control::Off2};
  const auto index = [](Control control) { return static_cast<std::size_t>(control); };
  const auto size = static_cast<std::size_t>(EpaisseurVecteur - 1);
  std::array<bool, kControlCount> marks = {};
  marks[index(Vecteur ? kLineSizes[size] : kDotSizes[size])] = true;
  marks[index(kGrids[static_cast<std::size_t>(Grille - 1)])] = true;
  marks[index(Control::Franais1)] = true;
  return marks;
}

ControlPanel::ControlPanel(PanelView& view) : view_(view) {}

void ControlPanel::FormCreate() {
  FillLaddersAndDerive();
  view_.SetText(Control::EditBasedetemps, LibellesBasedetemps[IndexBasedetemps]);
  view_.SetText(Control::EditGain, LibellesGain[IndexGain[NumeroVoie]]);
  TakeLastValidCopies();

  LoadEntryFields();
  // From no selection to the start-up channel: a change, so its handler runs right here.
  ChooseItem(Control::RadioGroupNumeroVoie, NumeroVoie - 1);
  ChooseItem(Control::RadioGroupForme, Forme[NumeroVoie]);
  RefreshScreen();
}

// The window carries on after an action that ran out of memory, as after any other failure;
// the reason is written in French, as the window's messages are.
void ControlPanel::Handle(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    view_.ShowError(std::string(Text(Message::window_out_of_memory, Language::fr)));
  } catch (const std::exception& error) {
    view_.ShowError(error.what());
  }
}

int ControlPanel::ItemIndex(Control group) const {
  return group == Control::RadioGroupNumeroVoie ? channel_item_index_ : forme_item_index_;
}

int& ControlPanel::Selection(Control group) {
  return group == Control::RadioGroupNumeroVoie ? channel_item_index_ : forme_item_index_;
}

// The selection is ours before the view shows it, so a view that announces the change back
// finds nothing to do.
void ControlPanel::ChooseItem(Control group, int index) {
  int& selected = Selection(group);
  if (index == selected) return;
  selected = index;
  view_.SetItemIndex(group, index);
  if (group == Control::RadioGroupNumeroVoie)
    RadioGroupNumeroVoieClick();
  else
    RadioGroupFormeClick();
}

std::string ControlPanel::EntryText(EntryField field) { return view_.Text(EntryControl(field)); }

void ControlPanel::SetEntryText(EntryField field, const std::string& text) {
  view_.SetText(EntryControl(field), text);
}

void ControlPanel::ShowMessage(const std::string& text, const std::string& caption) {
  view_.ShowMessage(text, caption);
}

char ControlPanel::DecimalSeparator() { return view_.DecimalSeparator(); }

void ControlPanel::RefreshScreen() {
  morvane::RefreshScreen(picture_, *this);
  view_.ShowPicture();
}

void ControlPanel::WriteNumber(Control field, double value) {
  view_.SetText(field, NumberToText(value, view_.DecimalSeparator()));
}

void ControlPanel::LoadEntryFields() {
  for (const EntryFieldRule& rule : kEntryFields)
    WriteNumber(EntryControl(rule.field), (*rule.variable)[NumeroVoie]);
}

void ControlPanel::SetChecked(Control item, bool checked) {
  marks_[Index(item)] = checked;
  view_.SetChecked(item, checked);
}

void ControlPanel::SetItems(Control group, std::span<const std::string_view> items) {
  Selection(group) = -1;
  view_.SetItems(group, items);
}

}  // namespace morvane
