// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/shared/readable_colour.h"

#include <cmath>

namespace morvane {

namespace {

constexpr double kSmallTextContrast = 4.5;

// sRGB's channel in linear light, as WCAG defines relative luminance.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Colour colour) {
  return 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) +
         0.0722 * Linear(BlueOf(colour));
}

// Each channel times level / 255, so the hue stays.
Colour Dimmed(Colour colour, int level) {
  const auto dim = [level](int channel) { return static_cast<Colour>(channel * level / 255); };
  return dim(RedOf(colour)) << 16 | dim(GreenOf(colour)) << 8 | dim(BlueOf(colour));
}

}  // namespace

double ContrastRatio(Colour a, Colour b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Colour ReadableOnWhite(Colour colour) {
  for (int level = 255; level > 0; --level) {
    const Colour dimmed = Dimmed(colour, level);
    if (ContrastRatio(dimmed, clWhite) >= kSmallTextContrast) return dimmed;
  }
  return clBlack;
}

}  // namespace morvane
