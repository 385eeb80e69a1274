// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The window's menu bar as it starts, in French: each menu, submenu and item under its parent,
// in the order they show. The check marks of the marked items are the panel's.

namespace morvane {

enum class MenuKind { Menu, Submenu, Item, MarkedItem };

struct WindowMenuEntry {
  std::string_view name;
  std::string_view parent;  // empty: the menu bar
  MenuKind kind;
  std::string_view caption;
};

extern const std::array<WindowMenuEntry, 22> kWindowMenus;

}  // namespace morvane
