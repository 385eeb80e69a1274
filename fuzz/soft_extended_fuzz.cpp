// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary chains of extended-precision steps, taken side by side by SoftExtended and by the
// x87: after every step both hold the same bits, compare alike and store the same double.
// Chains reach where single steps from doubles cannot, down to the extended subnormals.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "render/soft_extended.h"
#include "support/x87_reference.h"

namespace {

using morvane::SoftExtended;

struct Register {
  SoftExtended software;
  long double hardware = 0;
};

void Require(bool holds, const char* what, const Register& a, const Register& b) {
  if (holds) return;
  std::fprintf(stderr, "%s differs: operands %La and %La\n", what, a.hardware, b.hardware);
  std::abort();
}

Register Load(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: {
      const double x = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
      return {x, x};
    }
    case 1: {
      const int i = input.ConsumeIntegral<int>();
      return {i, static_cast<long double>(i)};
    }
    default: {
      // Any canonical pattern: the integer bit set exactly when the exponent is not zero.
      const auto exponent = input.ConsumeIntegralInRange<std::uint16_t>(0, 0x7FFF);
      std::uint64_t significand = input.ConsumeIntegral<std::uint64_t>();
      const std::uint64_t top = std::uint64_t{1} << 63;
      significand = exponent == 0 ? significand & ~top : significand | top;
      const auto sign = static_cast<std::uint16_t>(input.ConsumeBool() ? 0x8000 : 0);
      const SoftExtended x = SoftExtended::FromBits(significand, sign | exponent);
      return {x, morvane::ToHardware(x)};
    }
  }
}

Register Apply(int operation, const Register& a, const Register& b) {
  switch (operation) {
    case 0:
      return {a.software + b.software, a.hardware + b.hardware};
    case 1:
      return {a.software - b.software, a.hardware - b.hardware};
    case 2:
      return {a.software * b.software, a.hardware * b.hardware};
    default:
      return {a.software / b.software, a.hardware / b.hardware};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::array<Register, 4> registers{};
  while (input.remaining_bytes() > 0) {
    Register& target = registers[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    if (input.ConsumeIntegralInRange(0, 3) == 0) {
      target = Load(input);
      continue;
    }
    const Register a = registers[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    const Register b = registers[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    target = Apply(input.ConsumeIntegralInRange(0, 3), a, b);
    Require(morvane::SameValue(target.software, target.hardware), "result", a, b);
    Require(
        morvane::SameValue(RoundToDouble(target.software), static_cast<double>(target.hardware)),
        "stored double", a, b);
    Require((a.software < b.software) == (a.hardware < b.hardware) &&
                (a.software == b.software) == (a.hardware == b.hardware) &&
                (a.software > b.software) == (a.hardware > b.hardware),
            "comparison", a, b);
  }
  return 0;
}
