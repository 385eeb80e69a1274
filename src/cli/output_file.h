// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "export/scaled_picture.h"

// Where the picture goes and in which format, told by the output name's extension.

namespace morvane {

enum class OutputFormat { Bmp, Jpeg, Png, PngOnStandardOutput };

// ".bmp", ".jpg", ".jpeg" or ".png" in any case, or "-" for standard output; nothing for any
// other name.
std::optional<OutputFormat> OutputFormatFor(std::string_view output);

// Writes the picture; throws ExportError, leaving any existing file as it was, when it cannot.
void WriteOscillogram(const ScaledPicture& picture, std::string_view output, OutputFormat format);

}  // namespace morvane
