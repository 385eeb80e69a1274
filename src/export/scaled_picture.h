// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "render/canvas.h"

// The picture enlarged for paper and projectors: every pixel becomes a block of scale x scale
// pixels of its colour, with no smoothing. Printed at scale x 96 pixels per inch, it keeps the
// size of the picture on a 96 dpi screen, scale times sharper.
//
// A view of the canvas, which must outlive it: the writers take the enlarged rows one at a time,
// since the whole enlarged picture would cost more in memory than encoding it costs in time.

namespace morvane {

inline constexpr int kMinPictureScale = 1;
inline constexpr int kMaxPictureScale = 8;

// The resolution of the picture on the screen: one picture pixel a screen pixel.
inline constexpr int kScreenPixelsPerInch = 96;

// A pixel as JPEG and PNG files hold it: red, green and blue, a byte each.
struct RgbPixel {
  std::uint8_t red, green, blue;
};
static_assert(sizeof(RgbPixel) == 3);

class ScaledPicture {
public:
  // `scale` must lie within kMinPictureScale..kMaxPictureScale.
  ScaledPicture(const Canvas& canvas, int scale) : canvas_(canvas), scale_(scale) {}

  const Canvas& Source() const { return canvas_; }
  int Scale() const { return scale_; }
  int Width() const { return Canvas::kWidth * scale_; }
  int Height() const { return Canvas::kHeight * scale_; }

  int PixelsPerInch() const { return kScreenPixelsPerInch * scale_; }
  // The same resolution in whole pixels per metre, as BMP and PNG record it.
  int PixelsPerMetre() const { return (PixelsPerInch() * 10000 + 127) / 254; }

  // Row y of the enlarged picture into `row`, Width() long: each picture pixel's colour as
  // `encode` gives it (once a picture pixel), scale times.
  template <typename Pixel, typename Encode>
  void CopyRow(int y, std::span<Pixel> row, Encode encode) const {
    const int source_y = y / scale_;
    if (scale_ == 1) {
      // Apart, as a block of one pixel would cost a call to fill it.
      for (int x = 0; x < Canvas::kWidth; ++x)
        row[std::size_t(x)] = encode(canvas_.Pixel(x, source_y));
      return;
    }
    auto out = row.begin();
    for (int x = 0; x < Canvas::kWidth; ++x) {
      out = std::fill_n(out, scale_, encode(canvas_.Pixel(x, source_y)));
    }
  }

  // Row y as colours 0xRRGGBB, the low bits of each (cairo's RGB24 pixels).
  void CopyRow(int y, std::span<Colour> row) const {
    CopyRow(y, row, [](Colour colour) { return colour; });
  }

  // Row y as 3-byte pixels.
  void CopyRow(int y, std::span<RgbPixel> row) const {
    CopyRow(y, row, [](Colour colour) {
      return RgbPixel{static_cast<std::uint8_t>(RedOf(colour)),
                      static_cast<std::uint8_t>(GreenOf(colour)),
                      static_cast<std::uint8_t>(BlueOf(colour))};
    });
  }

  // The rows of a block are equal, so a writer may work out each row once and repeat it.
  bool RepeatsRowAbove(int y) const { return y % scale_ != 0; }

private:
  const Canvas& canvas_;
  int scale_;
};

}  // namespace morvane
