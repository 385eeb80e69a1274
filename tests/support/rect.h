// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "render/canvas.h"

// A region of the picture: x from left to right - 1, y from top to bottom - 1, as FillRect.

namespace morvane {

struct Rect {
  int left;
  int top;
  int right;
  int bottom;
  bool operator==(const Rect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

inline constexpr Rect kWholePicture = {0, 0, Canvas::kWidth, Canvas::kHeight};

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

}  // namespace morvane
