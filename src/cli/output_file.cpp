// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include <filesystem>
#include <string>

#include "export/bmp_writer.h"
#include "export/jpeg_writer.h"
#include "export/png_writer.h"
#include "model/lower_case.h"

namespace morvane {

// Chooses the picture's format from the output name, then the encoder from that format; a ".png"
// file and standard output share the PNG encoder.
std::optional<OutputFormat> OutputFormatFor(std::string_view output) {
  if (output == "-") return OutputFormat::PngOnStandardOutput;
  // Only the last extension counts, so "trace.png.BMP" gives Bmp. A bare ".png" has no extension
  // for std::filesystem and is refused.
  const std::string extension = LowerCase(std::filesystem::path(output).extension().string());
  if (extension == ".bmp") return OutputFormat::Bmp;
  if (extension == ".jpg" || extension == ".jpeg") return OutputFormat::Jpeg;
  if (extension == ".png") return OutputFormat::Png;
  return std::nullopt;
}

std::vector<std::uint8_t> OscillogramBytes(const ScaledPicture& picture, OutputFormat format) {
  switch (format) {
    case OutputFormat::Bmp:
      return BmpBytes(picture);
    case OutputFormat::Jpeg:
      return JpegBytes(picture);
    case OutputFormat::Png:
    case OutputFormat::PngOnStandardOutput:
      return PngBytes(picture);
  }
  // The cases above return for all four formats; this covers a value outside the enumeration.
  return {};
}

}  // namespace morvane
