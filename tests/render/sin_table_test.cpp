// SPDX-License-Identifier: GPL-3.0-or-later
// The sine of every build is glibc's, bit for bit: the desktop program calls glibc's, and the
// rounding of every later step depends on its last bit. The table (tools/make_sin_table.py)
// holds 100,000 arguments spread as the synthesis spreads them, as sweep parameters, and the
// last byte of glibc's result for each.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "support/file_bytes.h"

namespace morvane {
namespace {

constexpr int kSamplesPerSweep = 200;
constexpr int kSampleStride = 20;

class TableReader {
public:
  explicit TableReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::uint64_t Unsigned(int size) {
    std::uint64_t value = 0;
    for (int n = 0; n < size; ++n) value |= std::uint64_t{bytes_.at(next_++)} << (8 * n);
    return value;
  }
  double Double() { return std::bit_cast<double>(Unsigned(8)); }

private:
  std::vector<std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

struct Sweep {
  double frequency;
  double time_base;
  double phase;
};

TEST(Sin, GivesGlibcsBitsOverTheSynthesisArguments) {
  TableReader table(FileBytes(MORVANE_SIN_TABLE));
  std::vector<Sweep> sweeps(static_cast<std::size_t>(table.Unsigned(4)));
  for (Sweep& sweep : sweeps) sweep = {table.Double(), table.Double(), table.Double()};
  ASSERT_EQ(sweeps.size() * kSamplesPerSweep, 100000u);

  int mismatches = 0;
  for (std::size_t n = 0; n < sweeps.size(); ++n) {
    const Sweep& sweep = sweeps[n];
    const double angular_speed = 2 * std::numbers::pi * sweep.frequency;
    const double phase_angle = sweep.phase * std::numbers::pi / 180;
    for (int k = 0; k < kSamplesPerSweep; ++k) {
      const int i = static_cast<int>(n % kSampleStride) + k * kSampleStride;
      const double x = angular_speed * (i * sweep.time_base * 0.0025) + phase_angle;
      const double actual = std::sin(x);
      const auto glibc_last_byte = static_cast<std::uint8_t>(table.Unsigned(1));
      // Within 2^-48 of a sine of more precision, as glibc's is, the two lie within 64 units
      // in the last place of each other, and the last byte tells them apart.
      const long double reference = std::sin(static_cast<long double>(x));
      const bool near = std::fabs(actual - reference) <= std::ldexp(std::fabs(reference), -48);
      const bool same = near && (std::bit_cast<std::uint64_t>(actual) & 0xFF) == glibc_last_byte;
      if (!same && ++mismatches <= 10) {
        ADD_FAILURE() << std::hexfloat << "sin(" << x << ") = " << actual << ", not glibc's"
                      << (near ? " (last byte differs)" : " (far from the sine)");
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace morvane
