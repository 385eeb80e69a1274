// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "render/picture_geometry.h"

// The measuring cursors over the picture: two upright time cursors at picture columns and two
// level voltage cursors at picture rows, placed and moved by pointer and keys. Hidden until
// turned on; the view draws them over the picture, never into it.

namespace morvane {

enum class CursorId { Time1, Time2, Volts1, Volts2 };
inline constexpr std::size_t kCursorCount = 4;
inline constexpr std::array<CursorId, kCursorCount> kCursorIds = {
    CursorId::Time1, CursorId::Time2, CursorId::Volts1, CursorId::Volts2};

inline constexpr bool IsTimeCursor(CursorId id) {
  return id == CursorId::Time1 || id == CursorId::Time2;
}

// How the views label each cursor.
inline constexpr std::array<std::string_view, kCursorCount> kCursorNames = {"t1", "t2", "V1", "V2"};
constexpr std::string_view CursorName(CursorId id) {
  return kCursorNames[static_cast<std::size_t>(id)];
}

// Where a cursor is drawn: across the inside of the screen's frame, both ends included.
struct CursorLine {
  int x1, y1, x2, y2;
};

constexpr CursorLine LineOf(CursorId id, int position) {
  if (IsTimeCursor(id)) return {position, kScreenTop + 1, position, kScreenBottom - 1};
  return {kScreenLeft + 1, position, kScreenRight - 1, position};
}

enum class CursorKey { Left, Right, Up, Down };

// How far from a cursor a press still takes it: a finger covers more than a mouse pointer.
enum class Pointer { Mouse, Touch };

class Cursors {
public:
  bool Shown() const { return shown_; }
  void SetShown(bool shown);

  // A time cursor's column or a voltage cursor's row, on the screen or its frame.
  int Position(CursorId id) const { return positions_[static_cast<std::size_t>(id)]; }
  // The one the keys move: the last one pressed or moved by a key.
  CursorId Focused() const { return focused_; }

  // A press at picture pixel (x, y) grabs the nearest cursor within reach; away from every
  // cursor it places the focused one there and grabs it. False, and nothing, while hidden.
  bool Press(int x, int y, Pointer pointer);
  // The grabbed cursor follows the pointer along its own axis, held to the screen.
  void Drag(int x, int y);
  void Release() { grabbed_.reset(); }
  bool Grabbing() const { return grabbed_.has_value(); }

  // Left and Right move the focused time cursor (the one focused last when a voltage cursor
  // has the focus), Up and Down the voltage cursors alike: a pixel, or with `coarse` to the
  // next tenth of a division counted from the screen's centre lines. False while hidden: the
  // key is not the cursors'.
  bool Key(CursorKey key, bool coarse);

private:
  void MoveTo(CursorId id, int position);
  void Focus(CursorId id);

  bool shown_ = false;
  // Two divisions in from either side, two divisions above and below the centre.
  std::array<int, kCursorCount> positions_ = {
      kScreenLeft + 2 * kDivisionWidth, kScreenRight - 2 * kDivisionWidth,
      kCentreRow - 2 * kDivisionHeight, kCentreRow + 2 * kDivisionHeight};
  CursorId focused_ = CursorId::Time1;
  CursorId last_time_ = CursorId::Time1;
  CursorId last_volts_ = CursorId::Volts1;
  std::optional<CursorId> grabbed_;
};

}  // namespace morvane
