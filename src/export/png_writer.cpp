#include "export/png_writer.h"

#include <png.h>

#include <string>

#include "export/export_error.h"
#include "export/replace_file.h"

namespace morvane {

namespace {

constexpr std::size_t kRowBytes = 3 * Canvas::kWidth;

// Rows of 3-byte RGB pixels, top row first.
std::vector<std::uint8_t> RgbRows(const Canvas& canvas) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(kRowBytes * Canvas::kHeight);
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Colour colour = canvas.Pixel(x, y);
      rgb.push_back(static_cast<std::uint8_t>(RedOf(colour)));
      rgb.push_back(static_cast<std::uint8_t>(GreenOf(colour)));
      rgb.push_back(static_cast<std::uint8_t>(BlueOf(colour)));
    }
  }
  return rgb;
}

png_image RgbImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Canvas::kWidth;
  image.height = Canvas::kHeight;
  image.format = PNG_FORMAT_RGB;
  return image;
}

[[noreturn]] void ThrowEncodingError(const png_image& image) {
  throw ExportError(std::string("cannot encode the picture as PNG: ") + image.message);
}

}  // namespace

std::vector<std::uint8_t> PngBytes(const Canvas& canvas) {
  const std::vector<std::uint8_t> rgb = RgbRows(canvas);
  constexpr auto kStride = static_cast<png_int_32>(kRowBytes);
  // libpng's in-memory writer is called twice: once for the size, once to fill the buffer.
  png_image image = RgbImage();
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), kStride, nullptr) == 0) {
    ThrowEncodingError(image);
  }
  std::vector<std::uint8_t> bytes(size);
  image = RgbImage();
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), kStride, nullptr) ==
      0) {
    ThrowEncodingError(image);
  }
  bytes.resize(size);
  return bytes;
}

void WritePngFile(const Canvas& canvas, const std::filesystem::path& path) {
  ReplaceFile(path, PngBytes(canvas));
}

}  // namespace morvane
