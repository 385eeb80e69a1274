// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "render/soft_extended.h"

// The x87's own long double beside SoftExtended, for tests and fuzzing on x86-64 only.

namespace morvane {

static_assert(sizeof(long double) >= 10 && std::numeric_limits<long double>::digits == 64,
              "the reference is the x87's 80-bit type");

template <typename Wide>
long double ToHardware(BasicSoftExtended<Wide> x) {
  long double value = 0;
  const std::uint64_t significand = x.Significand();
  const std::uint16_t sign_exponent = x.SignExponent();
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &sign_exponent, 2);
  return value;
}

template <typename Soft = SoftExtended>
Soft FromHardware(long double value) {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  std::memcpy(&significand, &value, 8);
  std::memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
  return Soft::FromBits(significand, sign_exponent);
}

// Bit for bit; a NaN matches any NaN, as no NaN reaches a picture and the x87 keeps payload
// and sign by rules the redraw never meets.
template <typename Wide>
bool SameValue(BasicSoftExtended<Wide> software, long double hardware) {
  if (std::isnan(hardware)) return std::isnan(ToHardware(software));
  const auto expected = FromHardware<BasicSoftExtended<Wide>>(hardware);
  return software.Significand() == expected.Significand() &&
         software.SignExponent() == expected.SignExponent();
}

inline bool SameValue(double software, double hardware) {
  if (std::isnan(hardware)) return std::isnan(software);
  return std::memcmp(&software, &hardware, sizeof software) == 0;
}

}  // namespace morvane
