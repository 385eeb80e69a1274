// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trace_patterns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "render/colours.h"
#include "render/font.h"
#include "render/picture_geometry.h"

namespace morvane {

namespace {

bool patterns_in_use = false;

// Long enough to read at a glance, short enough for a few periods on the screen.
constexpr std::array<int, 2> kDashed = {9, 5};
constexpr std::array<int, 2> kDotted = {2, 4};
constexpr std::array<int, 4> kDashDotted = {9, 4, 2, 4};
constexpr std::array<int, 6> kDashDotDotted = {9, 4, 2, 4, 2, 4};

// 12 points, as the legends: a number a photocopy keeps.
constexpr int kNumberFontPoints = 12;
constexpr int kSamplesPerColumn = 8;
constexpr int kClearance = 2;  // pixels between a cell and any trace
constexpr int kGap = 3;        // between the curve and the cell

struct Cell {
  int left;
  int top;
  int right;  // excluded
  int bottom;
};

bool InsideTheScreen(const Cell& cell) {
  return cell.left > kScreenLeft && cell.right <= kScreenRight && cell.top > kScreenTop &&
         cell.bottom <= kScreenBottom;
}

// No sample of any trace within the cell or its clearance.
bool ClearOfTheTraces(const Cell& cell, std::span<const std::vector<int>> rows) {
  const int first = std::max(0, (cell.left - kClearance) * kSamplesPerColumn);
  for (const std::vector<int>& trace : rows) {
    const int last =
        std::min(static_cast<int>(trace.size()), (cell.right + kClearance) * kSamplesPerColumn);
    for (int i = first; i < last; ++i) {
      const int row = trace[static_cast<std::size_t>(i)];
      if (row >= cell.top - kClearance && row < cell.bottom + kClearance) return false;
    }
  }
  return true;
}

// Where the k-th trace's number goes: scanning the screen from a place of its own (so that
// the numbers of traces that run together do not stand in one column), the first cell above
// or below the curve that no trace comes near.
std::optional<Cell> NumberCell(std::size_t k, std::span<const std::vector<int>> rows, int width,
                               int height) {
  constexpr int kScanStep = 2;
  const int columns = kScreenRight - kScreenLeft - width - 1;
  const int start = kDivisionWidth / 2 + static_cast<int>(k) * kDivisionWidth;
  for (int step = 0; step < columns; step += kScanStep) {
    const int x = kScreenLeft + 1 + (start + step) % columns;
    const auto sample = static_cast<std::size_t>(x * kSamplesPerColumn);
    if (sample >= rows[k].size()) continue;
    const int row = rows[k][sample];
    const Cell above{x, row - kGap - height, x + width, row - kGap};
    const Cell below{x, row + kGap + 1, x + width, row + kGap + 1 + height};
    for (const Cell& cell : {above, below}) {
      if (InsideTheScreen(cell) && ClearOfTheTraces(cell, rows)) return cell;
    }
  }
  return std::nullopt;
}

}  // namespace

void DrawTraceNumbers(Canvas& canvas, std::span<const int> channels,
                      std::span<const std::vector<int>> rows) {
  const BitmapFont& font = FontOfSize(kNumberFontPoints);
  canvas.SetFontSize(kNumberFontPoints);
  canvas.SetBrushColour(clWhite);
  for (std::size_t k = 0; k < channels.size(); ++k) {
    const bool math = channels[k] == kMathTrace;
    const std::string number = math ? "M" : std::string(1, static_cast<char>('0' + channels[k]));
    const std::optional<Cell> cell = NumberCell(k, rows, TextWidth(font, number), font.height);
    if (!cell) continue;
    canvas.SetFontColour(math ? kMathColour : ChannelColour(channels[k]));
    canvas.TextOut(cell->left, cell->top, number);
  }
}

void UseTracePatterns(bool on) { patterns_in_use = on; }

bool TracePatternsInUse() { return patterns_in_use; }

std::span<const int> TracePattern(int ch) {
  switch (ch) {
    case 2:
      return kDashed;
    case 3:
      return kDotted;
    case 4:
      return kDashDotted;
    default:
      return {};
  }
}

std::span<const int> MathTracePattern() { return kDashDotDotted; }

}  // namespace morvane
