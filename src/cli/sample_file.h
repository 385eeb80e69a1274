// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "render/sweep_samples.h"

// The samples as a table for a spreadsheet or numpy: a header line naming the columns and
// their units, then one row a sample, its time and each active channel's value. Every number
// is the shortest text that reads back to the very double (1e-05, 0.0025, -1.9999999999999998).
// The header starts with '#', so that numpy.loadtxt skips it as a comment.

namespace morvane {

enum class SampleFormat { Csv, Tsv };  // commas or tabs between the columns

// ".csv" or ".tsv" in any case; nothing for any other name.
std::optional<SampleFormat> SampleFormatFor(std::string_view path);

std::string SampleTable(const SweepSamples& samples, SampleFormat format);

}  // namespace morvane
