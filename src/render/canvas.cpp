// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/canvas.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "render/font.h"

namespace morvane {

namespace {

__extension__ using Int128 = __int128;

// floor(numerator / denominator) for a positive denominator.
std::int64_t FloorDiv(Int128 numerator, Int128 denominator) {
  Int128 q = numerator / denominator;
  if ((numerator % denominator != 0) && (numerator < 0)) --q;
  return static_cast<std::int64_t>(q);
}

// Fills count pixels with value. A colour whose four bytes are equal, as white is, goes
// through memset: clearing the screen is the largest fill of every redraw, and a loop of
// 32-bit stores took several times as long.
void FillPixels(std::uint32_t* first, int count, std::uint32_t value) {
  const auto byte = static_cast<unsigned char>(value);
  if (value == byte * 0x01010101u) {
    std::memset(first, byte, static_cast<std::size_t>(count) * sizeof value);
    return;
  }
  std::fill_n(first, count, value);
}

}  // namespace

Canvas::Canvas()
    : pixels_(static_cast<std::size_t>(kWidth * kHeight + kSparePixels), kOpaque | clWhite) {}

void Canvas::SetPenWidth(int width) { pen_width_ = std::clamp(width, 1, 3); }

void Canvas::FillRect(int left, int top, int right, int bottom) {
  const int x0 = std::max(left, 0);
  const int x1 = std::min(right, kWidth);
  const int y0 = std::max(top, 0);
  const int y1 = std::min(bottom, kHeight);
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y)
    FillPixels(&pixels_[static_cast<std::size_t>(y * kWidth + x0)], x1 - x0,
               kOpaque | brush_colour_);
}

void Canvas::PolylineTo(std::span<const Point> points) {
  switch (pen_width_) {
    case 2:
      StampTraceColumns<0, 1>(points);
      break;
    case 3:
      StampTraceColumns<-1, 1>(points);
      break;
    default:
      StampTraceColumns<0, 0>(points);
      break;
  }
}

namespace {

// The least and the greatest row of a column's runs; none while top > bottom.
struct RowSpan {
  int top = std::numeric_limits<int>::max();
  int bottom = std::numeric_limits<int>::min();

  // count rows from first_y on, rising (up == -1) or falling (0); nothing when count is 0,
  // without a branch, as with StampRun.
  void Add(int first_y, int count, int up) {
    using detail::MaskIf, detail::NegateIf, detail::Select;
    const int has_rows = MaskIf(count != 0);
    const int last_y = first_y + NegateIf(up, count - 1);
    // An empty run's ends are the empty span's, which the span's own ends outdo: only the
    // minimum and maximum wait on the step before.
    top = std::min(top, Select(has_rows, std::min(first_y, last_y), RowSpan{}.top));
    bottom = std::max(bottom, Select(has_rows, std::max(first_y, last_y), RowSpan{}.bottom));
  }
};

}  // namespace

// An unbroken chain of trace steps is gathered column by column and written when it breaks:
// the lines between its chains (leaving the picture, say) are drawn as any line is. Every
// pixel has the pen's colour, so the order of the writes does not matter.
template <int kLow, int kHigh>
void Canvas::StampTraceColumns(std::span<const Point> points) {
  std::array<RowSpan, kWidth> spans{};
  int first_column = 0;
  int last_column = -1;  // no chain yet
  // The column the chain is in, kept out of the array: within a column each step's rows
  // would otherwise wait on the store of the step before.
  RowSpan current;
  const std::uint32_t value = kOpaque | pen_colour_;
  // Column c takes the squares of the chain's columns c - kHigh to c - kLow.
  const auto write_chain = [&] {
    if (last_column < 0) return;
    spans[static_cast<std::size_t>(last_column)] = current;
    for (int c = first_column + kLow; c <= last_column + kHigh; ++c) {
      RowSpan rows;
      for (int x = std::max(c - kHigh, first_column); x <= std::min(c - kLow, last_column); ++x) {
        rows.top = std::min(rows.top, spans[static_cast<std::size_t>(x)].top);
        rows.bottom = std::max(rows.bottom, spans[static_cast<std::size_t>(x)].bottom);
      }
      if (rows.top > rows.bottom) continue;
      for (int y = rows.top + kLow; y <= rows.bottom + kHigh; ++y) {
        pixels_[static_cast<std::size_t>(y * kWidth + c)] = value;
      }
    }
    for (int x = first_column; x <= last_column; ++x) spans[static_cast<std::size_t>(x)] = {};
    last_column = -1;
  };
  for (const Point to : points) {
    const Point from = pen_position_;
    pen_position_ = to;
    if (!IsTraceStep<kLow, kHigh>(from, to)) {
      write_chain();
      StampLine(from, to, kLow, kHigh);
      continue;
    }
    if (last_column < 0) {
      first_column = from.x;
      current = {};
    }
    last_column = to.x;
    const TraceStep step(from, to);
    current.Add(from.y, step.first_run, step.up);
    // Into the next column one step in eight, as the samples go: a branch that is predicted.
    if (step.dx != 0) {
      spans[static_cast<std::size_t>(from.x)] = current;
      current = {};
      current.Add(step.second_start, step.second_run, step.up);
    }
  }
  write_chain();
}

// Walks the 1-pixel line from `from` to `to` (end excluded) and paints the square
// [low, high] x [low, high] around each of its pixels. Only the steps whose square can
// reach the picture are visited, so far-away end points cost nothing.
void Canvas::StampLine(Point from, Point to, int low, int high) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  if (steps == 0) return;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  // Major axis: position from + k * sign; minor axis: from + floor((2k * d + steps) / 2steps).
  const std::int64_t major_start = x_major ? from.x : from.y;
  const std::int64_t major_sign = (x_major ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minor_start = x_major ? from.y : from.x;
  const std::int64_t minor_delta = x_major ? dy : dx;
  const std::int64_t major_limit = x_major ? kWidth : kHeight;
  const std::int64_t minor_limit = x_major ? kHeight : kWidth;

  // Steps k whose major coordinate lies within [low_reach, high_reach].
  const std::int64_t low_reach = -high;
  const std::int64_t high_reach = major_limit - 1 - low;
  std::int64_t k_first;
  std::int64_t k_last;
  if (major_sign > 0) {
    k_first = low_reach - major_start;
    k_last = high_reach - major_start;
  } else {
    k_first = major_start - high_reach;
    k_last = major_start - low_reach;
  }
  k_first = std::max<std::int64_t>(k_first, 0);
  k_last = std::min(k_last, steps - 1);
  if (k_first > k_last) return;

  // Minor position at k_first, then kept exactly by a remainder in [0, 2 * steps). From the
  // line's start, as almost every trace segment is, the quotient is 0 with no division.
  std::int64_t quotient = 0;
  std::int64_t remainder = steps;
  if (k_first > 0) {
    const Int128 two_steps = Int128{2} * steps;
    const Int128 numerator = Int128{2} * k_first * minor_delta + steps;
    quotient = FloorDiv(numerator, two_steps);
    remainder = static_cast<std::int64_t>(numerator - Int128{quotient} * two_steps);
  }
  std::int64_t minor = minor_start + quotient;
  const std::int64_t increment = 2 * minor_delta;
  const std::int64_t divisor = 2 * steps;

  for (std::int64_t k = k_first; k <= k_last; ++k) {
    if (minor + high >= 0 && minor + low < minor_limit) {
      const std::int64_t major = major_start + k * major_sign;
      const int px = static_cast<int>(x_major ? major : minor);
      const int py = static_cast<int>(x_major ? minor : major);
      if (low == high) {
        SetPixel(px, py, pen_colour_);
      } else {
        StampSquare(px, py, low, high, pen_colour_);
      }
    }
    remainder += increment;
    if (remainder >= divisor) {
      remainder -= divisor;
      ++minor;
    } else if (remainder < 0) {
      remainder += divisor;
      --minor;
    }
  }
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  const BitmapFont& font = FontOfSize(font_points_);
  int cursor = x;
  for (const char32_t c : DecodeUtf8(utf8)) {
    const BitmapGlyph& glyph = GlyphFor(font, c);
    for (int row = 0; row < font.height; ++row) {
      const std::uint32_t bits = glyph.rows[static_cast<std::size_t>(row)];
      for (int col = 0; col < glyph.advance; ++col) {
        const bool ink = ((bits >> col) & 1u) != 0;
        SetPixel(cursor + col, y + row, ink ? font_colour_ : brush_colour_);
      }
    }
    cursor += glyph.advance;
  }
  pen_position_ = {cursor, y};
}

}  // namespace morvane
