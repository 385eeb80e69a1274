// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "render/colours.h"

// Every control of the window's client area: its kind, its place in its parent, its caption
// and colour as the window starts. The table is in tab order: each front end creates the
// controls in this order, which is the order the keyboard walks them.

namespace morvane {

enum class ControlKind { GroupBox, RadioGroup, Edit, ReadOnlyEdit, Label, Button, Picture };

// In pixels of the parent's client area, the parent's frame included.
struct ControlPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ControlPlace&) const = default;
};

struct WindowControl {
  std::string_view name;
  std::string_view parent;  // empty: the client area
  ControlKind kind;
  ControlPlace place;
  // A group box's or label's caption, a button's text; empty for the rest.
  std::string_view caption = {};
  // A radio group's items.
  std::span<const std::string_view> items = {};
  // The text's colour, where the control does not take the window's.
  std::optional<Colour> colour = {};
  // Labels: bold text. Entry fields are always bold.
  bool bold = false;
};

extern const std::array<WindowControl, 33> kWindowControls;

// Whether the keyboard's Tab stops at controls of this kind (a radio group stops once, at its
// selected item).
constexpr bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::RadioGroup || kind == ControlKind::Edit ||
         kind == ControlKind::ReadOnlyEdit || kind == ControlKind::Button;
}

// Item `row` of `count` in a radio group at `group`: the items share the height below the
// caption equally, the remainder split above and below.
ControlPlace RadioItemPlace(ControlPlace group, int caption_height, int count, int row);

}  // namespace morvane
