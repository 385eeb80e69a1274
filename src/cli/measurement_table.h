// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "render/sweep_samples.h"
#include "texts/language.h"

// The automatic measurements of every active channel, for a person or for a program.
//
// A value worked out from samples beyond the screen's top or bottom edge, which the picture
// cuts off, is clipped: the extremes beyond it, the peak-to-peak, mean and RMS of a trace that
// leaves it, the frequency and period of crossings that lie beyond it. The screen is the
// instrument state's, which must still be the one the samples were drawn with.
//
// Text: one column a channel, one row a measurement, each value with four digits under its SI
// prefix; "—" where there is no whole period to measure; a clipped value marked "*", with a
// line under the table that says so.
//
// CSV: a header line naming the columns and their units, then one row a channel: its number,
// frequency (Hz), period (s), peak-to-peak, maximum, minimum, mean and RMS (V), each number the
// shortest text that reads back to the very double; frequency and period left empty where
// there is no whole period; last, the names of its clipped measurements, separated by blanks.

namespace morvane {

enum class MeasureFormat { Text, Csv };

// The text in `language`; the CSV's names are the same in every language.
std::string MeasurementTable(const SweepSamples& samples, MeasureFormat format, Language language);

}  // namespace morvane
