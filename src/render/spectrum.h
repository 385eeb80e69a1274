// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "render/canvas.h"

// The spectrum view: the magnitude of channel VoieSpectre's samples against frequency, at the
// screen's own frequencies. The first 4000 samples span the ten divisions, so bin k is k
// periods a screen, k / (10 Tb) Hz; ten bins a division, every fifth column, make the
// frequency scale 1 / Tb a division. Each bin's magnitude is a direct transform's, the sum
// over the samples of x_n cos and x_n sin of 2 pi k n / 4000, carried in extended precision
// in sample order, with the sines glibc's on every target (no transform library, whose
// kernels differ from one processor to another): the same pixels everywhere.

namespace morvane {

inline constexpr int kSpectrumSamples = 4000;
inline constexpr int kSpectrumBins = 101;  // 0 to 10 divisions
inline constexpr int kColumnsPerBin = 5;

bool SpectrumInUse();

// The peak amplitude in volts of each bin's sinusoid, (2 / N) |X_k|, and the mean at k = 0:
// a sine of amplitude A periodic on the screen reads A in its bin.
std::vector<double> SpectrumMagnitudes(const std::vector<double>& samples);

// 20 log10(m / 1 V), in doubles alone (the C library's logarithm differs between targets);
// within 1e-9 dB, far below a pixel's 0.3 dB. -inf for 0.
double DecibelsOfVolts(double magnitude);

// The frequency a division: 1 / Tb, written from the time base's rung ("1 kHz", "500 mHz").
std::string FrequencyPerDivision(int index_basedetemps);

// Each active channel synthesised in turn, as for the traces, and channel VoieSpectre's
// magnitudes drawn as bars 3 columns wide up from the screen's bottom line in its colour:
// volts on its sensitivity, or decibels at 10 dB a division from +20 dBV at the top. Throws
// ArithmeticFault as a trace does.
void PlotSpectrum(Canvas& canvas, double start);

}  // namespace morvane
