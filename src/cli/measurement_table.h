// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "render/sweep_samples.h"
#include "texts/language.h"

// The automatic measurements of every active channel, for a person or for a program.
//
// What is clipped, and why a value may be missing: measure/measured_channels.h.
//
// Text: one column a channel, one row a measurement, each value with four digits under its SI
// prefix (percent and degrees with two decimals); "—" where it cannot be measured; a clipped
// value marked "*", with a line under the table that says so. With two channels or more, the
// last two rows give each one's time shift and phase from the first.
//
// CSV: a header line naming the columns and their units, then one row a channel: its number,
// frequency (Hz), period (s), peak-to-peak, maximum, minimum, mean and RMS (V), the names of its
// clipped measurements separated by blanks, then its duty cycle (%), rise and fall times (s),
// time shift (s) and phase (°) from the first channel; each number the shortest text that reads
// back to the very double, a field left empty where there is no value.

namespace morvane {

enum class MeasureFormat { Text, Csv };

// The text in `language`; the CSV's names are the same in every language.
std::string MeasurementTable(const SweepSamples& samples, MeasureFormat format, Language language);

}  // namespace morvane
