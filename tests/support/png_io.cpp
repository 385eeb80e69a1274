// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/png_io.h"

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvane {

namespace {

// Converts between a Canvas and an 8-bit RGB PNG file through libpng's simplified API. Both ways
// go through a packed buffer of three bytes a pixel, rows from the top, with no padding. Writing
// splits each colour into red, green and blue bytes and reading joins them again, so the two loops
// must keep the same order. When libpng fails, its own message goes into the exception.
constexpr std::size_t kRowBytes = 3 * Canvas::kWidth;

std::runtime_error PngError(const std::string& what, const std::filesystem::path& path,
                            const png_image& image) {
  return std::runtime_error(what + " " + path.string() + ": " + image.message);
}

}  // namespace

void WritePng(const Canvas& canvas, const std::filesystem::path& path) {
  std::vector<std::uint8_t> rgb(kRowBytes * Canvas::kHeight);
  std::size_t i = 0;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Colour c = canvas.Pixel(x, y);
      rgb[i++] = static_cast<std::uint8_t>(RedOf(c));
      rgb[i++] = static_cast<std::uint8_t>(GreenOf(c));
      rgb[i++] = static_cast<std::uint8_t>(BlueOf(c));
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Canvas::kWidth;
  image.height = Canvas::kHeight;
  image.format = PNG_FORMAT_RGB;
  // A positive stride tells libpng that the buffer's first row is the top one.
  const auto stride = static_cast<png_int_32>(kRowBytes);
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), stride, nullptr) == 0) {
    throw PngError("cannot write", path, image);
  }
}

Canvas ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    throw PngError("cannot read", path, image);
  }
  // The buffer below is sized for a Canvas, so any other size must stop here. Reading has begun
  // but not finished, so the image has to be freed before the throw.
  if (image.width != Canvas::kWidth || image.height != Canvas::kHeight) {
    png_image_free(&image);
    throw std::runtime_error(path.string() + " is " + std::to_string(image.width) + " x " +
                             std::to_string(image.height) + ", not the picture's size");
  }
  // Set only now, because beginning the read fills in the file's own format.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(kRowBytes * Canvas::kHeight);
  const auto stride = static_cast<png_int_32>(kRowBytes);
  if (png_image_finish_read(&image, nullptr, rgb.data(), stride, nullptr) == 0) {
    throw PngError("cannot decode", path, image);
  }
  Canvas canvas;
  std::size_t i = 0;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x, i += 3) {
      // Bytes 0x12, 0x34, 0x56 become the colour 0x123456.
      canvas.SetPixel(x, y, Colour{rgb[i]} << 16 | Colour{rgb[i + 1]} << 8 | rgb[i + 2]);
    }
  }
  return canvas;
}

}  // namespace morvane
