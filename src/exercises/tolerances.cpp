// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tolerances.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "exercises/readings.h"

namespace morvane {

namespace {

// Lengths across in tenths of a division, where half divisions and a fifth are whole numbers.
constexpr int kTenthsPerHalfDivision = 5;
constexpr std::int64_t kTickTenths = 10 / kTicksAcross;

std::int64_t Tenths(HalfDivisions length) { return std::abs(length) * kTenthsPerHalfDivision; }

// A positive fraction of small whole numbers.
struct Ratio {
  std::int64_t numerator;
  std::int64_t denominator;
};

Ratio Difference(Ratio a, Ratio b) {
  return {a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator};
}

bool IsLess(Ratio a, Ratio b) { return a.numerator * b.denominator < b.numerator * a.denominator; }

// The larger distance from x / y to the ends of the range that x and y, each give or take its
// tolerance, make: x / y grows with x and shrinks as y grows.
Ratio Spread(std::int64_t x, std::int64_t x_tolerance, std::int64_t y, std::int64_t y_tolerance) {
  const Ratio value{x, y};
  const Ratio above = Difference({x + x_tolerance, y - y_tolerance}, value);
  const Ratio below = Difference(value, {x - x_tolerance, y + y_tolerance});
  return IsLess(above, below) ? below : above;
}

// factor x spread / divisor.
ExactDecimal RoundedUp(ExactDecimal factor, Ratio spread, ExactDecimal divisor = {1, 0}) {
  return ExactDecimal::QuotientRoundedUp(factor * ExactDecimal(spread.numerator, 0),
                                         divisor * ExactDecimal(spread.denominator, 0),
                                         kToleranceDigits);
}

// One division across, two halves.
ExactDecimal TimeBase(const Exercise& exercise) { return Duration(exercise, 2); }

}  // namespace

ExactDecimal Tolerance(const Exercise& exercise, Quantity quantity) {
  const TraceDrawing& trace = exercise.traces.front();
  const std::int64_t period = Tenths(exercise.period);
  switch (quantity) {
    case Quantity::Period:
    case Quantity::TimeShift:
    case Quantity::HighTime:
      return TimeBase(exercise) * ExactDecimal(kTickTenths, -1);
    case Quantity::PeakToPeak:
    case Quantity::Maximum:
    case Quantity::DcLevel:
      return Voltage(trace, 2) * ExactDecimal(100 / kTicksUp, -2);  // a division's quarter
    case Quantity::Frequency:
      // 1 / T with T counted in tenths of a division, each a tenth of the time base.
      return RoundedUp(ExactDecimal(10, 0), Spread(1, 0, period, kTickTenths), TimeBase(exercise));
    case Quantity::PhaseAngle:
      return RoundedUp(ExactDecimal(360, 0), Spread(Tenths(exercise.traces.back().lead),
                                                    kTickTenths, period, kTickTenths));
    case Quantity::DutyRatio:
      return RoundedUp(ExactDecimal(100, 0),
                       Spread(Tenths(trace.high), kTickTenths, period, kTickTenths));
  }
  throw std::logic_error("unknown quantity");
}

}  // namespace morvane
