// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "export/bmp_writer.h"
#include "export/export_error.h"
#include "export/jpeg_writer.h"
#include "export/png_writer.h"
#include "model/lower_case.h"

namespace morvane {

namespace {

void WriteToStandardOutput(const std::vector<std::uint8_t>& bytes) {
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  if (written != bytes.size() || std::fflush(stdout) != 0) {
    throw ExportError(std::string("standard output: ") + std::strerror(errno));
  }
}

}  // namespace

std::optional<OutputFormat> OutputFormatFor(std::string_view output) {
  if (output == "-") return OutputFormat::PngOnStandardOutput;
  const std::string extension = LowerCase(std::filesystem::path(output).extension().string());
  if (extension == ".bmp") return OutputFormat::Bmp;
  if (extension == ".jpg" || extension == ".jpeg") return OutputFormat::Jpeg;
  if (extension == ".png") return OutputFormat::Png;
  return std::nullopt;
}

void WriteOscillogram(const ScaledPicture& picture, std::string_view output, OutputFormat format) {
  const std::filesystem::path path(output);
  switch (format) {
    case OutputFormat::Bmp:
      WriteBmp(picture, path);
      return;
    case OutputFormat::Jpeg:
      WriteJpeg(picture, path);
      return;
    case OutputFormat::Png:
      WritePngFile(picture, path);
      return;
    case OutputFormat::PngOnStandardOutput:
      WriteToStandardOutput(PngBytes(picture));
      return;
  }
}

}  // namespace morvane
