// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_controls.h"

#include <array>
#include <tuple>

#include "panel/interface_texts.h"

namespace morvane {

namespace {

// Lets the page drive the panel by control names. A name is looked up in a constant table that
// pairs it with a panel method, or with a radio group and its number of items, and the action then
// runs inside the panel's Handle. A name without an entry, or an item index out of range, returns
// false before the panel is touched. True therefore means that the action was handed over, not
// that it changed a setting.
template <typename Handler>
struct Binding {
  std::string_view name;
  Handler handler;
};

using ClickHandler = void (ControlPanel::*)();
using KeyPressHandler = void (ControlPanel::*)(char32_t);

// Everything the window binds but Quitter1 (a tab is closed by the browser) and Copier1 (the
// page copies its canvas itself).
constexpr std::array<Binding<ClickHandler>, 19> kClicks = {{
    {"ButtonBasedetempsPlus", &ControlPanel::ButtonBasedetempsPlusClick},
    {"ButtonBasedetempsMoins", &ControlPanel::ButtonBasedetempsMoinsClick},
    {"ButtonGainPlus", &ControlPanel::ButtonGainPlusClick},
    {"ButtonGainMoins", &ControlPanel::ButtonGainMoinsClick},
    {"ButtonPositionPlus", &ControlPanel::ButtonPositionPlusClick},
    {"ButtonPositionMoins", &ControlPanel::ButtonPositionMoinsClick},
    {"N1pixel1", &ControlPanel::N1pixel1Click},
    {"N2pixels1", &ControlPanel::N2pixels1Click},
    {"N3pixels1", &ControlPanel::N3pixels1Click},
    {"N1pixel2", &ControlPanel::N1pixel2Click},
    {"N2pixels2", &ControlPanel::N2pixels2Click},
    {"N3pixels2", &ControlPanel::N3pixels2Click},
    {"On1", &ControlPanel::On1Click},
    {"Off1", &ControlPanel::Off1Click},
    {"Off2", &ControlPanel::Off2Click},
    {"Franais1", &ControlPanel::Franais1Click},
    {"English1", &ControlPanel::English1Click},
    {"Enregistrersous1", &ControlPanel::Enregistrersous1Click},
    {"Jpeg1", &ControlPanel::Jpeg1Click},
}};

// These handlers take the key as well, hence a table apart from the clicks; a name listed only
// here is refused by ClickControl.
constexpr std::array<Binding<KeyPressHandler>, 7> kKeyPresses = {{
    {"EditFrequence", &ControlPanel::EditFrequenceKeyPress},
    {"EditVpp", &ControlPanel::EditVppKeyPress},
    {"EditOffset", &ControlPanel::EditOffsetKeyPress},
    {"EditDutyCycle", &ControlPanel::EditDutyCycleKeyPress},
    {"EditNiveauBruit", &ControlPanel::EditNiveauBruitKeyPress},
    {"EditPhase", &ControlPanel::EditPhaseKeyPress},
    {"EditDecalageVertical", &ControlPanel::EditDecalageVerticalKeyPress},
}};

// The count is the exclusive upper bound of the index: a group of 4 items takes 0 to 3.
struct RadioGroupBinding {
  Control group;
  int item_count;
};

// The counts come at compile time from the sizes of the label arrays, so adding a label there
// widens the accepted range with no change here.
constexpr std::array<RadioGroupBinding, 2> kRadioGroups = {{
    {Control::RadioGroupNumeroVoie,
     static_cast<int>(std::tuple_size_v<decltype(InterfaceTexts::ChannelItems)>)},
    {Control::RadioGroupForme,
     static_cast<int>(std::tuple_size_v<decltype(InterfaceTexts::FormeItems)>)},
}};

// Compares whole names, case included. The pointer leads into the table passed in, so that table
// must outlive it; the two tables above last as long as the program.
template <typename Handler, std::size_t kCount>
const Binding<Handler>* Find(const std::array<Binding<Handler>, kCount>& table,
                             std::string_view name) {
  for (const Binding<Handler>& binding : table) {
    if (binding.name == name) return &binding;
  }
  return nullptr;
}

}  // namespace

bool ClickControl(ControlPanel& panel, std::string_view name) {
  const Binding<ClickHandler>* binding = Find(kClicks, name);
  if (binding == nullptr) return false;
  // The outer parentheses are needed, since a call binds tighter than .* does; binding->handler is
  // read before .* applies it to the panel.
  panel.Handle([&panel, binding] { (panel.*binding->handler)(); });
  return true;
}

bool KeyPressControl(ControlPanel& panel, std::string_view name, char32_t key) {
  const Binding<KeyPressHandler>* binding = Find(kKeyPresses, name);
  if (binding == nullptr) return false;
  panel.Handle([&panel, binding, key] { (panel.*binding->handler)(key); });
  return true;
}

bool ChooseControlItem(ControlPanel& panel, std::string_view name, int index) {
  for (const RadioGroupBinding& binding : kRadioGroups) {
    if (ControlName(binding.group) != name) continue;
    // Checked before Handle, so ChooseItem receives only an index that has a label.
    if (index < 0 || index >= binding.item_count) return false;
    // The reference is to a row of the constant table, not to a copy local to the loop.
    panel.Handle([&panel, &binding, index] { panel.ChooseItem(binding.group, index); });
    return true;
  }
  return false;
}

}  // namespace morvane
