// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "export/export_error.h"
#include "export/replace_file.h"

namespace morvane {

namespace {

// An oscillogram has a handful of colours: as a palette of 4-bit indexes its rows are a sixth
// of their RGB size, and zlib, which takes most of the encoding time, has a sixth of the bytes
// to go through. Pictures of more colours take 8-bit indexes, or RGB beyond 256 colours.
constexpr std::size_t kMaxPaletteSize = 256;

// libpng reports a fatal error by calling our handler, which must not return: it leaves
// through longjmp back to Encode. No frame in between holds anything with a destructor.
struct PngRun {
  png_structp png;
  png_infop info;
  std::vector<std::uint8_t>* output;
  char message[256];
};

[[noreturn]] void EscapeFromLibpng(png_structp png, png_const_charp message) {
  auto* run = static_cast<PngRun*>(png_get_error_ptr(png));
  std::strncpy(run->message, message, sizeof run->message - 1);
  std::longjmp(png_jmpbuf(png), 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep bytes, png_size_t size) {
  auto* run = static_cast<PngRun*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    run->output->insert(run->output->end(), bytes, bytes + size);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// The picture's colours in order of first appearance; nothing when there are too many.
std::optional<std::vector<Colour>> Palette(const Canvas& canvas) {
  std::vector<Colour> palette;
  Colour last = 0xFFFFFFFFu;  // no colour of the picture
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Colour colour = canvas.Pixel(x, y);
      if (colour == last) continue;
      last = colour;
      if (std::find(palette.begin(), palette.end(), colour) != palette.end()) continue;
      if (palette.size() == kMaxPaletteSize) return std::nullopt;
      palette.push_back(colour);
    }
  }
  return palette;
}

// How each row goes into the file: palette indexes of 4 or 8 bits, or 3-byte RGB pixels.
class RowEncoding {
public:
  explicit RowEncoding(const ScaledPicture& picture)
      : picture_(picture), palette_(Palette(picture.Source())) {
    const auto width = static_cast<std::size_t>(picture.Width());
    if (!palette_) {
      rgb_.resize(width);
    } else {
      indexes_.resize(width);
      if (BitDepth() == 4) pairs_.resize((width + 1) / 2);
      for (const Colour colour : *palette_) {
        entries_.push_back({static_cast<png_byte>(RedOf(colour)),
                            static_cast<png_byte>(GreenOf(colour)),
                            static_cast<png_byte>(BlueOf(colour))});
      }
    }
  }

  void SetHeader(png_structp png, png_infop info) const {
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture_.Width()),
                 static_cast<png_uint_32>(picture_.Height()), BitDepth(),
                 palette_ ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette_) return;
    png_set_PLTE(png, info, entries_.data(), static_cast<int>(entries_.size()));
    // Every index is one of the palette's, so libpng need not check each pixel's.
    png_set_check_for_invalid_index(png, 0);
  }

  // Row y as the file holds it; valid until the next call.
  png_bytep Row(int y) {
    if (!picture_.RepeatsRowAbove(y)) FillRow(y);
    if (!palette_) return reinterpret_cast<png_bytep>(rgb_.data());
    return BitDepth() == 4 ? pairs_.data() : indexes_.data();
  }

private:
  int BitDepth() const { return palette_ && palette_->size() <= 16 ? 4 : 8; }

  void FillRow(int y) {
    if (!palette_) {
      picture_.CopyRow(y, std::span(rgb_));
      return;
    }
    picture_.CopyRow(y, std::span(indexes_), [this](Colour colour) { return IndexOf(colour); });
    if (BitDepth() == 4) PackPairs();
  }

  // Runs of one colour are long, so the last colour's index is tried first.
  std::uint8_t IndexOf(Colour colour) {
    if (colour != last_colour_) {
      last_colour_ = colour;
      last_index_ = static_cast<std::uint8_t>(
          std::find(palette_->begin(), palette_->end(), colour) - palette_->begin());
    }
    return last_index_;
  }

  // Two 4-bit indexes a byte, the left pixel's in the high half.
  void PackPairs() {
    const std::size_t width = indexes_.size();
    for (std::size_t i = 0; i + 1 < width; i += 2) {
      pairs_[i / 2] = static_cast<std::uint8_t>(indexes_[i] << 4 | indexes_[i + 1]);
    }
    if (width % 2 != 0) pairs_[width / 2] = static_cast<std::uint8_t>(indexes_[width - 1] << 4);
  }

  const ScaledPicture& picture_;
  std::optional<std::vector<Colour>> palette_;
  std::vector<png_color> entries_;     // the palette as PNG's PLTE holds it
  std::vector<RgbPixel> rgb_;          // without a palette
  std::vector<std::uint8_t> indexes_;  // with one
  std::vector<std::uint8_t> pairs_;    // with 4-bit indexes
  Colour last_colour_ = 0xFFFFFFFFu;   // no colour of the picture
  std::uint8_t last_index_ = 0;
};

// Unfiltered rows and the fastest compression: zlib finds each repeated row of an enlarged
// picture a row back, and the few colours' flat areas make long runs. Filters and a deeper
// search cost several times as much for a few kilobytes.
void SetCompression(png_structp png) {
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
}

// Encodes the picture into *run.output. False after a libpng error, whose text is then in
// run.message. The encoder is destroyed on both paths.
bool Encode(PngRun& run, const ScaledPicture& picture, RowEncoding& rows) {
  run.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &run, EscapeFromLibpng, IgnoreWarning);
  if (run.png == nullptr) {
    std::strcpy(run.message, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(run.png)) != 0) {
    png_destroy_write_struct(&run.png, &run.info);
    return false;
  }
  run.info = png_create_info_struct(run.png);
  if (run.info == nullptr) png_error(run.png, "out of memory");
  png_set_write_fn(run.png, &run, AppendBytes, FlushNothing);
  rows.SetHeader(run.png, run.info);
  const auto pixels_per_metre = static_cast<png_uint_32>(picture.PixelsPerMetre());
  png_set_pHYs(run.png, run.info, pixels_per_metre, pixels_per_metre, PNG_RESOLUTION_METER);
  SetCompression(run.png);
  png_write_info(run.png, run.info);
  for (int y = 0; y < picture.Height(); ++y) png_write_row(run.png, rows.Row(y));
  png_write_end(run.png, run.info);
  png_destroy_write_struct(&run.png, &run.info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> PngBytes(const ScaledPicture& picture) {
  std::vector<std::uint8_t> output;
  RowEncoding rows(picture);
  PngRun run{};
  run.output = &output;
  if (!Encode(run, picture, rows)) {
    throw ExportError(std::string("cannot encode the picture as PNG: ") + run.message);
  }
  return output;
}

void WritePngFile(const ScaledPicture& picture, const std::filesystem::path& path) {
  ReplaceFile(path, PngBytes(picture));
}

}  // namespace morvane
