// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/render_outputs.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cli/measurement_table.h"
#include "export/replace_file.h"
#include "export/scaled_picture.h"
#include "model/standard_streams.h"

namespace morvane {

// Encodes the picture and builds the sample table in memory, stages those bound for files, writes
// standard output, then commits. Commit has to stay last: an exception from any earlier step skips
// it.
void WriteOutputs(const CommandLine& line, const Canvas& picture, const SweepSamples& samples,
                  Language language) {
  std::vector<std::uint8_t> picture_bytes;
  if (!line.output.empty()) {
    picture_bytes = OscillogramBytes(ScaledPicture(picture, line.scale), line.format);
  }
  std::string table;
  if (!line.samples.empty()) table = SampleTable(samples, line.samples_format);
  const bool to_standard_output = line.format == OutputFormat::PngOnStandardOutput;
  StagedFiles files;
  if (!line.output.empty() && !to_standard_output) files.Stage(line.output, picture_bytes);
  if (!line.samples.empty()) {
    // The span only borrows the table's bytes, hence a table declared outside this block.
    files.Stage(line.samples,
                std::span(reinterpret_cast<const std::uint8_t*>(table.data()), table.size()));
  }
  // ParseCommandLine refuses a picture and measurements both on standard output, so at most one of
  // these two writes runs.
  if (!line.output.empty() && to_standard_output) WriteStandardOutput(picture_bytes);
  if (line.measure) WriteStandardOutput(MeasurementTable(samples, *line.measure, language));
  files.Commit();
}

}  // namespace morvane
