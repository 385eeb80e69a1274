// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/cursors.h"

#include <algorithm>
#include <cstdlib>

namespace morvane {

namespace {

constexpr int kMouseReach = 4;
constexpr int kTouchReach = 12;
constexpr int kTenths = 10;

int Clamped(CursorId id, int position) {
  return IsTimeCursor(id) ? std::clamp(position, kScreenLeft, kScreenRight)
                          : std::clamp(position, kScreenTop, kScreenBottom);
}

int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// The k-th tenth of a division from the centre line, to the nearest pixel: a division is 50
// columns but 32 rows, so the rows' tenths lie 3 or 4 pixels apart.
int TenthMark(int centre, int division, int k) {
  return centre + FloorDiv(2 * k * division + kTenths, 2 * kTenths);
}

// The first tenth mark past `position` in `direction` (+1 or -1).
int NextTenth(int centre, int division, int position, int direction) {
  int k = FloorDiv((position - centre) * kTenths, division) - 2 * direction;
  while ((TenthMark(centre, division, k) - position) * direction <= 0) k += direction;
  return TenthMark(centre, division, k);
}

}  // namespace

void Cursors::SetShown(bool shown) {
  shown_ = shown;
  grabbed_.reset();
}

void Cursors::MoveTo(CursorId id, int position) {
  positions_[static_cast<std::size_t>(id)] = Clamped(id, position);
}

void Cursors::Focus(CursorId id) {
  focused_ = id;
  (IsTimeCursor(id) ? last_time_ : last_volts_) = id;
}

bool Cursors::Press(int x, int y, Pointer pointer) {
  if (!shown_) return false;
  const int reach = pointer == Pointer::Touch ? kTouchReach : kMouseReach;
  std::optional<CursorId> nearest;
  int nearest_distance = reach + 1;
  for (const CursorId id : kCursorIds) {
    const int distance = std::abs((IsTimeCursor(id) ? x : y) - Position(id));
    // On a tie the focused cursor wins, so that two cursors on one line part again.
    if (distance < nearest_distance || (distance == nearest_distance && id == focused_)) {
      nearest = id;
      nearest_distance = distance;
    }
  }
  Focus(nearest.value_or(focused_));
  grabbed_ = focused_;
  Drag(x, y);
  return true;
}

void Cursors::Drag(int x, int y) {
  if (grabbed_) MoveTo(*grabbed_, IsTimeCursor(*grabbed_) ? x : y);
}

bool Cursors::Key(CursorKey key, bool coarse) {
  if (!shown_) return false;
  const bool across = key == CursorKey::Left || key == CursorKey::Right;
  const CursorId id = across ? last_time_ : last_volts_;
  const int direction = key == CursorKey::Right || key == CursorKey::Down ? 1 : -1;
  const int position = Position(id);
  if (!coarse) {
    MoveTo(id, position + direction);
  } else if (across) {
    MoveTo(id, NextTenth(kCentreColumn, kDivisionWidth, position, direction));
  } else {
    MoveTo(id, NextTenth(kCentreRow, kDivisionHeight, position, direction));
  }
  Focus(id);
  return true;
}

}  // namespace morvane
