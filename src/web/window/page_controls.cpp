// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window/page_controls.h"

#include <array>
#include <tuple>

#include "panel/control_bindings.h"
#include "panel/interface_texts.h"

namespace morvane {

namespace {

struct RadioGroupBinding {
  Control group;
  int item_count;
};

// Each count comes from the size of the panel's own array of item texts, so the range
// ChooseControlItem accepts follows that array when an item is added.
constexpr std::array<RadioGroupBinding, 2> kRadioGroups = {{
    {Control::RadioGroupNumeroVoie,
     static_cast<int>(std::tuple_size_v<decltype(InterfaceTexts::ChannelItems)>)},
    {Control::RadioGroupForme,
     static_cast<int>(std::tuple_size_v<decltype(InterfaceTexts::FormeItems)>)},
}};

// A linear search that returns the first entry of that name, or null. The pointer leads into
// `table` itself, not to a copy.
template <typename Handler, std::size_t kCount>
const ControlBinding<Handler>* Find(const std::array<ControlBinding<Handler>, kCount>& table,
                                    std::string_view name) {
  for (const ControlBinding<Handler>& binding : table) {
    if (binding.name == name) return &binding;
  }
  return nullptr;
}

}  // namespace

bool ClickControl(ControlPanel& panel, std::string_view name) {
  const ControlBinding<ClickHandler>* binding = Find(kClickBindings, name);
  if (binding == nullptr) return false;
  panel.Handle([&panel, binding] { (panel.*binding->handler)(); });
  return true;
}

bool KeyPressControl(ControlPanel& panel, std::string_view name, char32_t key) {
  const ControlBinding<KeyPressHandler>* binding = Find(kKeyPressBindings, name);
  if (binding == nullptr) return false;
  panel.Handle([&panel, binding, key] { (panel.*binding->handler)(key); });
  return true;
}

std::optional<char32_t> KeyCharacter(std::string_view key) {
  if (key == "Enter") return kEnterKey;
  // The cast matters where char is signed: a byte such as 0xE9 would be negative and pass the
  // test. Longer names such as "Tab", and an empty one, fall through to nothing.
  if (key.size() == 1 && static_cast<unsigned char>(key.front()) < 0x80) return key.front();
  return std::nullopt;
}

bool ChooseControlItem(ControlPanel& panel, std::string_view name, int index) {
  for (const RadioGroupBinding& binding : kRadioGroups) {
    if (ControlName(binding.group) != name) continue;
    // A group of n items takes 0 to n - 1. Anything else is refused before Handle is called, so
    // the panel is left untouched.
    if (index < 0 || index >= binding.item_count) return false;
    panel.Handle([&panel, &binding, index] { panel.ChooseItem(binding.group, index); });
    return true;
  }
  return false;
}

}  // namespace morvane
