// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tolerances.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "exercises/readings.h"
#include "model/number_text.h"

namespace morvane {

namespace {

// An exact fraction of small whole numbers, kept reduced; the denominator is positive.
struct Ratio {
  std::int64_t numerator;
  std::int64_t denominator = 1;
};

Ratio Reduced(std::int64_t numerator, std::int64_t denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

Ratio operator+(Ratio a, Ratio b) {
  return Reduced(a.numerator * b.denominator + b.numerator * a.denominator,
                 a.denominator * b.denominator);
}
Ratio operator-(Ratio a) { return {-a.numerator, a.denominator}; }
Ratio operator-(Ratio a, Ratio b) { return a + -b; }
Ratio operator*(Ratio a, Ratio b) {
  return Reduced(a.numerator * b.numerator, a.denominator * b.denominator);
}
Ratio operator/(Ratio a, Ratio b) {
  return Reduced(a.numerator * b.denominator, a.denominator * b.numerator);
}
bool operator<(Ratio a, Ratio b) {
  return a.numerator * b.denominator < b.numerator * a.denominator;
}

Ratio Exact(ExactDecimal value) {
  std::int64_t power = 1;
  for (int i = 0; i < std::abs(value.Exponent()); ++i) power *= 10;
  return value.Exponent() >= 0 ? Ratio{value.Digits() * power} : Reduced(value.Digits(), power);
}

// A length on the graticule in divisions.
Ratio InDivisions(HalfDivisions length) { return Reduced(std::abs(length), 2); }

// The larger distance from x / y to the ends of the range that x and y, each give or take its
// tolerance, make: x / y grows with x and shrinks as y grows.
Ratio Spread(Ratio x, Ratio x_tolerance, Ratio y, Ratio y_tolerance) {
  const Ratio value = x / y;
  const Ratio above = (x + x_tolerance) / (y - y_tolerance) - value;
  const Ratio below = value - (x - x_tolerance) / (y + y_tolerance);
  return above < below ? below : above;
}

// factor x spread / divisor, rounded up.
ExactDecimal RoundedUp(ExactDecimal factor, Ratio spread, ExactDecimal divisor = {1, 0}) {
  return ExactDecimal::QuotientRoundedUp(factor * ExactDecimal(spread.numerator, 0),
                                         divisor * ExactDecimal(spread.denominator, 0),
                                         kToleranceDigits);
}

// One division across, two halves.
ExactDecimal TimeBase(const Exercise& exercise) { return Duration(exercise, 2); }

double AsDouble(ExactDecimal value) { return TextToNumber(value.Text('.'), '.'); }

// A tolerance worked out in doubles, a little more than `spread` and rounded up: the doubles'
// rounding never narrows it.
ExactDecimal RoundedUp(double spread) {
  const ExactDecimal near = RoundedToDigits(spread * (1 + 1e-4), kToleranceDigits + 2);
  return ExactDecimal::QuotientRoundedUp(near, {1, 0}, kToleranceDigits);
}

// The larger distance from the answer, rounded as given, to the ends of the range the tolerated
// readings give.
double SpreadFromAnswer(const Exercise& exercise, Quantity quantity, double low, double high) {
  for (const Answer& answer : Answers(exercise)) {
    if (answer.quantity != quantity) continue;
    const double given = AsDouble(answer.value);
    return std::max(std::fabs(high - given), std::fabs(given - low));
  }
  throw std::logic_error("a tolerance for a quantity not asked");
}

// The ellipse's phase, a and b each give or take `up` divisions; b / a above 1 reads as 90
// degrees.
double EllipseSpread(const Exercise& exercise, double up) {
  const double height = exercise.traces.back().peak_to_peak / 2.0;
  const double chord = exercise.chord / 2.0;
  const auto degrees = [](double ratio) {
    return std::asin(std::min(ratio, 1.0)) * 180 / std::numbers::pi;
  };
  return SpreadFromAnswer(exercise, Quantity::EllipsePhase, degrees((chord - up) / (height + up)),
                          degrees((chord + up) / (height - up)));
}

// Vmax / sqrt 2, Vmax give or take `up` volts.
double RmsSpread(const Exercise& exercise, double up) {
  const TraceDrawing& trace = exercise.traces.front();
  const double maximum = AsDouble(Voltage(trace, trace.peak_to_peak / 2));
  return SpreadFromAnswer(exercise, Quantity::RmsValue, (maximum - up) / std::numbers::sqrt2,
                          (maximum + up) / std::numbers::sqrt2);
}

}  // namespace

ReadingTolerance ToleranceInTicks(ExactDecimal ticks) {
  if (!(Ratio{0} < Exact(ticks)) || Ratio{1} < Exact(ticks))
    throw std::invalid_argument("a tolerance of more than 0 and at most 1 small tick");
  return {ticks};
}

ExactDecimal Tolerance(const Exercise& exercise, Quantity quantity, ReadingTolerance tolerance) {
  const TraceDrawing& trace = exercise.traces.front();
  const Ratio across = Exact(tolerance.ticks) / Ratio{kTicksAcross};  // in divisions
  const Ratio period = InDivisions(exercise.period);
  switch (quantity) {
    case Quantity::Period:
    case Quantity::TimeShift:
    case Quantity::HighTime:
      return RoundedUp(TimeBase(exercise), across);
    case Quantity::PeakToPeak:
    case Quantity::Maximum:
    case Quantity::DcLevel:
    case Quantity::TriggerLevel:
      return RoundedUp(Voltage(trace, 2), Exact(tolerance.ticks) / Ratio{kTicksUp});
    case Quantity::Frequency:
      return RoundedUp({1, 0}, Spread({1}, {0}, period, across), TimeBase(exercise));
    case Quantity::PhaseAngle:
      return RoundedUp({360, 0},
                       Spread(InDivisions(exercise.traces.back().lead), across, period, across));
    case Quantity::DutyRatio:
      return RoundedUp({100, 0}, Spread(InDivisions(trace.high), across, period, across));
    case Quantity::RiseTime:
      return RoundedUp(TimeBase(exercise), across);
    case Quantity::EllipseHeight:
    case Quantity::EllipseChord:
      return RoundedUp(Voltage(TraceReadUp(exercise), 2), Exact(tolerance.ticks) / Ratio{kTicksUp});
    case Quantity::EllipsePhase:
      return RoundedUp(EllipseSpread(exercise, AsDouble(tolerance.ticks) / kTicksUp));
    case Quantity::RmsValue:
      return RoundedUp(
          RmsSpread(exercise, AsDouble(Voltage(trace, 2) * tolerance.ticks) / kTicksUp));
  }
  throw std::logic_error("unknown quantity");
}

bool IsWorkedOut(Quantity quantity) {
  return quantity == Quantity::Frequency || quantity == Quantity::PhaseAngle ||
         quantity == Quantity::DutyRatio || quantity == Quantity::EllipsePhase ||
         quantity == Quantity::RmsValue;
}

bool WorkedOutWithinBound(const Exercise& exercise) {
  for (const Answer& answer : Answers(exercise)) {
    if (!IsWorkedOut(answer.quantity)) continue;
    const Ratio value = Exact(answer.value);
    const Ratio bound = (value < Ratio{0} ? -value : value) * Ratio{kWorstWorkedOutPercent, 100};
    if (bound < Exact(Tolerance(exercise, answer.quantity))) return false;
  }
  return true;
}

}  // namespace morvane
