#include "export/png_writer.h"

#include <png.h>

#include <memory>
#include <string>

#include "export/export_error.h"
#include "export/replace_file.h"

namespace morvane {

namespace {

constexpr std::size_t kRowBytes = 3 * Canvas::kWidth;

// Rows of 3-byte RGB pixels, top row first.
std::vector<std::uint8_t> RgbRows(const Canvas& canvas) {
  constexpr std::size_t kPixelCount = std::size_t{Canvas::kWidth} * Canvas::kHeight;
  std::vector<std::uint8_t> rgb(3 * kPixelCount);
  const std::uint32_t* pixels = canvas.Pixels();
  for (std::size_t i = 0; i < kPixelCount; ++i) {
    const Colour colour = pixels[i];
    rgb[3 * i] = static_cast<std::uint8_t>(RedOf(colour));
    rgb[3 * i + 1] = static_cast<std::uint8_t>(GreenOf(colour));
    rgb[3 * i + 2] = static_cast<std::uint8_t>(BlueOf(colour));
  }
  return rgb;
}

// Unfiltered rows and light compression: libpng's adaptive filters cost four times as much
// and save only a few kilobytes on a picture of large flat areas in a few colours.
png_image RgbImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Canvas::kWidth;
  image.height = Canvas::kHeight;
  image.format = PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  return image;
}

}  // namespace

std::vector<std::uint8_t> PngBytes(const Canvas& canvas) {
  const std::vector<std::uint8_t> rgb = RgbRows(canvas);
  png_image image = RgbImage();
  // Room for the worst case, so that libpng encodes the picture once. Left uninitialised: the
  // encoder writes only a few kilobytes of it, and zeroing it all would cost more than that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto room = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  if (png_image_write_to_memory(&image, room.get(), &size, 0, rgb.data(),
                                static_cast<png_int_32>(kRowBytes), nullptr) == 0) {
    throw ExportError(std::string("cannot encode the picture as PNG: ") + image.message);
  }
  return std::vector<std::uint8_t>(room.get(), room.get() + size);
}

void WritePngFile(const Canvas& canvas, const std::filesystem::path& path) {
  ReplaceFile(path, PngBytes(canvas));
}

}  // namespace morvane
