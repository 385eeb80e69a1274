#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "render/colours.h"

// The 541 x 285 picture every drawing goes to. Operations accept any coordinates and clip
// to the picture; nothing outside it is ever written.

namespace morvane {

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

class Canvas {
public:
  static constexpr int kWidth = 541;
  static constexpr int kHeight = 285;

  Canvas();  // all white

  // Surface state: each stays as last set until set again.
  void SetBrushColour(Colour colour) { brush_colour_ = colour; }
  void SetPenColour(Colour colour) { pen_colour_ = colour; }
  void SetPenWidth(int width);  // 1..3
  void SetFontSize(int points) { font_points_ = points; }
  void SetFontColour(Colour colour) { font_colour_ = colour; }
  Colour BrushColour() const { return brush_colour_; }
  Colour PenColour() const { return pen_colour_; }
  int PenWidth() const { return pen_width_; }
  int FontSize() const { return font_points_; }
  Colour FontColour() const { return font_colour_; }
  Point PenPosition() const { return pen_position_; }

  // Covers x from left to right - 1 and y from top to bottom - 1 with the brush colour.
  void FillRect(int left, int top, int right, int bottom);

  // Inline, as a trace sets up to nine pixels a sample.
  void SetPixel(int x, int y, Colour colour) {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
    pixels_[static_cast<std::size_t>(y * kWidth + x)] = kOpaque | colour;
  }

  // The colour at (x, y), which must lie inside the picture.
  Colour Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * kWidth + x)] & 0xFFFFFFu;
  }

  void MoveTo(int x, int y) { pen_position_ = {x, y}; }

  // Draws from the pen position to (x, y), that end pixel excluded, and moves the pen there.
  // A 1-pixel line steps along its major axis and rounds the minor coordinate half up.
  // A wider pen stamps a square on every pixel of that line: columns and rows 0..+1 of it
  // for width 2, -1..+1 for width 3.
  void LineTo(int x, int y);

  // The text's cell with its top-left corner at (x, y), opaque in the brush colour, the
  // glyphs in the font colour; the pen moves to (x + text width, y).
  void TextOut(int x, int y, std::string_view utf8);

  // Row-major, kWidth pixels a row, each 0xFFRRGGBB.
  const std::uint32_t* Pixels() const { return pixels_.data(); }

private:
  static constexpr std::uint32_t kOpaque = 0xFF000000u;

  void StampLine(Point from, Point to, int low, int high);
  void StampColumn(Point from, int to_y, int low, int high);
  void StampSquare(int x, int y, int low, int high);
  static bool Inside(Point p) { return p.x >= 0 && p.x < kWidth && p.y >= 0 && p.y < kHeight; }

  std::vector<std::uint32_t> pixels_;
  Colour brush_colour_ = clWhite;
  Colour pen_colour_ = clBlack;
  int pen_width_ = 1;
  int font_points_ = 8;
  Colour font_colour_ = clBlack;
  Point pen_position_ = {0, 0};
};

}  // namespace morvane
