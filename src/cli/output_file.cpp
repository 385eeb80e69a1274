// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "export/bmp_writer.h"
#include "export/export_error.h"
#include "export/jpeg_writer.h"
#include "export/png_writer.h"
#include "model/lower_case.h"

namespace morvane {

std::optional<OutputFormat> OutputFormatFor(std::string_view output) {
  if (output == "-") return OutputFormat::PngOnStandardOutput;
  // Only the last extension counts: "a.b.PNG" is a PNG. A name that is nothing but ".png" has no
  // extension for std::filesystem, so it gives no format.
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
  // Each enumerator returns above; only a value outside the enum gets here, and it gives no bytes.
  return {};
}

void WriteToStandardOutput(std::span<const std::uint8_t> bytes) {
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  // fwrite may leave bytes in the buffer, so the flush is needed to learn of a failure, such as a
  // full disk, while it can still be reported.
  if (written != bytes.size() || std::fflush(stdout) != 0) {
    throw ExportError(std::string("standard output: ") + std::strerror(errno));
  }
}

}  // namespace morvane
