#include "export/jpeg_writer.h"

// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "export/export_error.h"
#include "export/replace_file.h"

namespace morvane {

namespace {

constexpr int kQuality = 90;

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

// Rows of 3-byte RGB pixels, top row first.
std::vector<JSAMPLE> RgbRows(const Canvas& canvas) {
  std::vector<JSAMPLE> rgb;
  rgb.reserve(static_cast<std::size_t>(Canvas::kWidth * Canvas::kHeight * 3));
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Colour colour = canvas.Pixel(x, y);
      rgb.push_back(static_cast<JSAMPLE>(RedOf(colour)));
      rgb.push_back(static_cast<JSAMPLE>(GreenOf(colour)));
      rgb.push_back(static_cast<JSAMPLE>(BlueOf(colour)));
    }
  }
  return rgb;
}

// Encodes the rows into run.output. False after a libjpeg error, whose text is then in
// run.error.message. The compressor is destroyed on both paths.
bool Compress(JpegRun& run, JSAMPLE* rgb) {
  jpeg_compress_struct& compressor = run.compressor;
  compressor.err = jpeg_std_error(&run.error.manager);
  run.error.manager.error_exit = EscapeFromLibjpeg;
  if (setjmp(run.error.escape) != 0) {
    jpeg_destroy_compress(&compressor);
    return false;
  }
  jpeg_create_compress(&compressor);
  jpeg_mem_dest(&compressor, &run.output, &run.output_size);
  compressor.image_width = Canvas::kWidth;
  compressor.image_height = Canvas::kHeight;
  compressor.input_components = 3;
  compressor.in_color_space = JCS_RGB;
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, kQuality, TRUE);  // baseline-compatible tables
  jpeg_start_compress(&compressor, TRUE);
  while (compressor.next_scanline < compressor.image_height) {
    JSAMPROW row = rgb + compressor.next_scanline * Canvas::kWidth * 3;
    jpeg_write_scanlines(&compressor, &row, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  return true;
}

struct FreeDeleter {
  void operator()(unsigned char* bytes) const { std::free(bytes); }
};

}  // namespace

void WriteJpeg(const Canvas& canvas, const std::filesystem::path& path) {
  std::vector<JSAMPLE> rgb = RgbRows(canvas);
  JpegRun run{};
  const bool compressed = Compress(run, rgb.data());
  const std::unique_ptr<unsigned char, FreeDeleter> output(run.output);
  if (!compressed) throw ExportError(path.string() + ": " + run.error.message);
  ReplaceFile(path, {output.get(), run.output_size});
}

}  // namespace morvane
