// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "export/scaled_picture.h"

// Where the picture goes and in which format, told by the output name's extension.

namespace morvane {

enum class OutputFormat { Bmp, Jpeg, Png, PngOnStandardOutput };

// ".bmp", ".jpg", ".jpeg" or ".png" in any case, or "-" for standard output; nothing for any
// other name.
std::optional<OutputFormat> OutputFormatFor(std::string_view output);

// The picture encoded as `format` asks (PNG for standard output); throws ExportError when it
// cannot be encoded.
std::vector<std::uint8_t> OscillogramBytes(const ScaledPicture& picture, OutputFormat format);

}  // namespace morvane
