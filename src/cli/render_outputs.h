// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"
#include "render/canvas.h"
#include "render/sweep_samples.h"
#include "texts/language.h"

// What one run of morvane-render leaves: the picture (a file or standard output), the sample
// file and the measurements (standard output), each only when asked for.

namespace morvane {

// Both files or neither: each is encoded and staged complete before either takes its name, and
// standard output (the picture or the measurements) is written only once they are staged, so
// that a failure there leaves them as they were. Throws ExportError or StandardOutputLost.
void WriteOutputs(const CommandLine& line, const Canvas& picture, const SweepSamples& samples,
                  Language language);

}  // namespace morvane
