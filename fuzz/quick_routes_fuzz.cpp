// SPDX-License-Identifier: GPL-3.0-or-later
// The quick routes in doubles against the x87's extended steps: wherever a route gives a
// value, the steps give the same bits and do not fault. Operands from arbitrary bits and
// from short significands, whose steps are often exact and fall on midpoints.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/instrument_state.h"
#include "render/arithmetic.h"
#include "render/multiply_add.h"
#include "render/noise_term.h"
#include "render/row_mapping.h"

namespace {

using morvane::Extended;

// Any double, or one of a few significant bits near 1 scaled by a small power of two.
double Operand(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
  const auto bits = input.ConsumeIntegralInRange<std::uint64_t>(0, 0xFFFF);
  const double sign = input.ConsumeBool() ? -1 : 1;
  return sign *
         std::ldexp(1 + static_cast<double>(bits) * 0x1p-16, input.ConsumeIntegralInRange(-40, 40));
}

// An extended value of up to 64 significant bits: a double, or the product of two.
Extended ExtendedOperand(FuzzedDataProvider& input) {
  const Extended x = Operand(input);
  return input.ConsumeBool() ? x : x * Operand(input);
}

// The steps' stored value, or NaN where they fault.
template <typename Steps>
double StepsOrNaN(Steps steps) {
  try {
    return steps();
  } catch (const morvane::ArithmeticFault&) {
    return std::nan("");
  }
}

void Require(double quick, double steps, const char* route) {
  if (std::isnan(quick) ||
      std::bit_cast<std::uint64_t>(quick) == std::bit_cast<std::uint64_t>(steps)) {
    return;
  }
  std::fprintf(stderr, "%s: quick route %a, the steps %a\n", route, quick, steps);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: {
      const double level = Operand(input);
      const int deviation = input.ConsumeIntegralInRange(-20000, 20000);
      const double clean = Operand(input);
      const morvane::NoiseTerm term(level);
      Require(term.QuickPlus(deviation, clean), StepsOrNaN([&] {
                return morvane::Store(
                    static_cast<Extended>(deviation) * level * (Extended{1} / 3651.48) + clean);
              }),
              "noise");
      break;
    }
    case 1: {
      morvane::Gain[1] = Operand(input);
      morvane::DecalageVertical[1] = Operand(input);
      const double v = Operand(input);
      const morvane::RowScale scale(1);
      const Extended top = 4 * Extended{morvane::Gain[1]} - morvane::DecalageVertical[1];
      Require(scale.QuickRowValue(v), StepsOrNaN([&] {
                return morvane::Store((top - v) * 256 / (8 * Extended{morvane::Gain[1]}));
              }),
              "row");
      break;
    }
    default: {
      const Extended m = ExtendedOperand(input);
      const Extended c = ExtendedOperand(input);
      const double x = Operand(input);
      const morvane::MultiplyAdd step(m, c);
      Require(step.QuickOf(x), StepsOrNaN([&] { return morvane::Store(m * x + c); }), "m x + c");
      break;
    }
  }
  return 0;
}
