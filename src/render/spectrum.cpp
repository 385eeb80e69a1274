// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/spectrum.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/colours.h"
#include "render/picture_geometry.h"
#include "render/row_mapping.h"
#include "render/sweep_instants.h"
#include "render/synthesis.h"

namespace morvane {

namespace {

constexpr int kQuarterTurn = kSpectrumSamples / 4;

// sin(2 pi m / 4000) for m = 0..3999; cos is the sine a quarter turn on.
const std::array<double, kSpectrumSamples>& SineTable() {
  static const auto table = [] {
    std::array<double, kSpectrumSamples> sines{};
    for (int m = 0; m < kSpectrumSamples; ++m) {
      sines[static_cast<std::size_t>(m)] = std::sin(2 * std::numbers::pi * m / kSpectrumSamples);
    }
    return sines;
  }();
  return table;
}

constexpr double kTopDecibels = 20;
constexpr double kDecibelsPerDivision = 10;

// Row values: volts up from the bottom on the channel's sensitivity, or decibels down from the
// top.
double SpectrumRow(double magnitude) {
  if (SpectreDecibels) {
    const double decibels = DecibelsOfVolts(magnitude);
    if (!(decibels > -1e6)) return kScaleHeight * 2.0;  // nothing to draw
    return Store((kTopDecibels - Extended{decibels}) * kDivisionHeight / kDecibelsPerDivision);
  }
  return Store(kScaleHeight - Extended{magnitude} * kDivisionHeight / Gain[VoieSpectre]);
}

std::vector<double> SpectrumChannelSamples(double start) {
  std::vector<double> kept(kSpectrumSamples, 0.0);
  for (int ch = 1; ch <= 4; ++ch) {
    if (Forme[ch] == FormeOff) continue;
    const ChannelSynthesis synthesis(ch, start);
    for (int i = 0; i < kSamplesPerSweep; ++i) {
      const double value = synthesis.SampleValue(i);
      if (ch == VoieSpectre && i < kSpectrumSamples) kept[static_cast<std::size_t>(i)] = value;
    }
  }
  return kept;
}

}  // namespace

bool SpectrumInUse() { return VoieSpectre != 0; }

std::vector<double> SpectrumMagnitudes(const std::vector<double>& samples) {
  const std::array<double, kSpectrumSamples>& sines = SineTable();
  std::vector<double> magnitudes;
  for (int k = 0; k < kSpectrumBins; ++k) {
    Extended real = 0;
    Extended imaginary = 0;
    for (int n = 0; n < kSpectrumSamples; ++n) {
      const int turn = k * n % kSpectrumSamples;
      const Extended x = samples[static_cast<std::size_t>(n)];
      real = real + x * sines[static_cast<std::size_t>((turn + kQuarterTurn) % kSpectrumSamples)];
      imaginary = imaginary + x * sines[static_cast<std::size_t>(turn)];
    }
    const double re = Store(real);
    const double im = Store(imaginary);
    const double power = Store(Extended{re} * re + Extended{im} * im);
    const double scale = k == 0 ? 1.0 : 2.0;
    magnitudes.push_back(Store(Extended{std::sqrt(power)} * scale / kSpectrumSamples));
  }
  return magnitudes;
}

// log2 from the exponent and, for the significand s in [sqrt(1/2), sqrt(2)), 2 atanh(z) with
// z = (s - 1) / (s + 1), |z| < 0.172: its odd series to z^31 is within 1e-20.
double DecibelsOfVolts(double magnitude) {
  if (!(magnitude > 0)) return -std::numeric_limits<double>::infinity();
  int exponent = 0;
  double significand = std::frexp(magnitude, &exponent);  // in [0.5, 1)
  if (significand < std::numbers::sqrt2 / 2) {
    significand *= 2;
    exponent -= 1;
  }
  const double z = (significand - 1) / (significand + 1);
  const double z2 = z * z;
  double series = 0;
  for (int power = 31; power >= 1; power -= 2) series = series * z2 + 1.0 / power;
  const double natural = 2 * z * series + exponent * std::numbers::ln2;
  return 20 * natural / std::numbers::ln10;
}

std::string FrequencyPerDivision(int index_basedetemps) {
  // Rung i is d x 10^e s, d = 1, 2, 5 and e = -9 + i / 3; its inverse m x 10^p Hz.
  constexpr int kMantissas[] = {1, 5, 2};
  const int digit_rung = index_basedetemps % 3;
  const int e = -9 + index_basedetemps / 3;
  const int p = digit_rung == 0 ? -e : -e - 1;
  const int group = (p >= 0 ? p / 3 : -((2 - p) / 3)) * 3;
  int mantissa = kMantissas[digit_rung];
  for (int k = group; k < p; ++k) mantissa *= 10;
  constexpr const char* kPrefixes[] = {"m", "", "k", "M", "G"};
  return std::to_string(mantissa) + " " + kPrefixes[group / 3 + 1] + "Hz";
}

void PlotSpectrum(Canvas& canvas, double start) {
  const std::vector<double> magnitudes = SpectrumMagnitudes(SpectrumChannelSamples(start));
  canvas.SetBrushColour(ChannelColour(VoieSpectre));
  for (int k = 0; k < kSpectrumBins; ++k) {
    const int top = PixelRow(SpectrumRow(magnitudes[static_cast<std::size_t>(k)]), 0);
    if (top >= kScreenBottom) continue;
    // Three columns wide, so that the mean's bar shows beside the frame's left edge.
    const int column = k * kColumnsPerBin;
    canvas.FillRect(column - 1, top, column + 2, kScreenBottom);
  }
}

}  // namespace morvane
