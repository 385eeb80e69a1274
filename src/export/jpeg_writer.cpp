// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/jpeg_writer.h"

// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "export/export_error.h"
#include "export/jpeg_quality.h"
#include "export/replace_file.h"

namespace morvane {

namespace {

// libjpeg is C: it reports a fatal error by calling error_exit, which must not return. We leave
// through longjmp back to Compress; no frame in between holds anything with a destructor.
struct JpegErrorManager {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

// Everything one compression touches, kept outside Compress's frame so that its values are
// still good after a longjmp. Zero-initialised, so that destroying a compressor whose
// creation failed is safe.
struct JpegRun {
  jpeg_compress_struct compressor;
  JpegErrorManager error;
  unsigned char* output;  // malloc'ed by libjpeg's memory destination
  unsigned long output_size;
};

[[noreturn]] void EscapeFromLibjpeg(j_common_ptr compressor) {
  auto* error = reinterpret_cast<JpegErrorManager*>(compressor->err);
  (*error->manager.format_message)(compressor, error->message);
  std::longjmp(error->escape, 1);
}

// What the JFIF header says of the pixels' size: libjpeg's default, an aspect ratio of 1 with
// no unit, or a resolution in dots per inch.
struct Density {
  UINT8 unit;
  UINT16 dots;
};
constexpr Density kAspectRatioOnly = {0, 1};
constexpr UINT8 kDotsPerInch = 1;

// Encodes the rows into run.output. False after a libjpeg error, whose text is then in
// run.error.message. The compressor is destroyed on both paths.
bool Compress(JpegRun& run, const ScaledPicture& picture, std::span<RgbPixel> row,
              Density density) {
  jpeg_compress_struct& compressor = run.compressor;
  compressor.err = jpeg_std_error(&run.error.manager);
  run.error.manager.error_exit = EscapeFromLibjpeg;
  if (setjmp(run.error.escape) != 0) {
    jpeg_destroy_compress(&compressor);
    return false;
  }
  jpeg_create_compress(&compressor);
  jpeg_mem_dest(&compressor, &run.output, &run.output_size);
  compressor.image_width = static_cast<JDIMENSION>(picture.Width());
  compressor.image_height = static_cast<JDIMENSION>(picture.Height());
  compressor.input_components = 3;
  compressor.in_color_space = JCS_RGB;
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, kJpegQuality, TRUE);  // baseline-compatible tables
  compressor.density_unit = density.unit;
  compressor.X_density = density.dots;
  compressor.Y_density = density.dots;
  jpeg_start_compress(&compressor, TRUE);
  while (compressor.next_scanline < compressor.image_height) {
    picture.CopyRow(static_cast<int>(compressor.next_scanline), row);
    JSAMPROW samples = reinterpret_cast<JSAMPROW>(row.data());
    jpeg_write_scanlines(&compressor, &samples, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  return true;
}

struct FreeDeleter {
  void operator()(unsigned char* bytes) const { std::free(bytes); }
};

void WriteJpegWithDensity(const ScaledPicture& picture, const std::filesystem::path& path,
                          Density density) {
  std::vector<RgbPixel> row(static_cast<std::size_t>(picture.Width()));
  JpegRun run{};
  const bool compressed = Compress(run, picture, row, density);
  const std::unique_ptr<unsigned char, FreeDeleter> output(run.output);
  if (!compressed) throw ExportError(path.string() + ": " + run.error.message);
  ReplaceFile(path, {output.get(), run.output_size});
}

}  // namespace

void WriteJpeg(const ScaledPicture& picture, const std::filesystem::path& path) {
  WriteJpegWithDensity(picture, path, {kDotsPerInch, static_cast<UINT16>(picture.PixelsPerInch())});
}

void WriteJpeg(const Canvas& canvas, const std::filesystem::path& path) {
  WriteJpegWithDensity(ScaledPicture(canvas, 1), path, kAspectRatioOnly);
}

}  // namespace morvane
