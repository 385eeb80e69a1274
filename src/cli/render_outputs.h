// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"
#include "render/canvas.h"
#include "render/sweep_samples.h"

// What one run of morvane-render leaves: the picture (a file or standard output) and the sample
// file, each only when asked for.

namespace morvane {

// Both files or neither: each is encoded and staged complete before either takes its name, and
// the picture goes to standard output only once the samples are staged. Throws ExportError.
void WriteOutputs(const CommandLine& line, const Canvas& picture, const SweepSamples& samples);

}  // namespace morvane
