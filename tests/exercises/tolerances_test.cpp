// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tolerances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "exercises/class_levels.h"
#include "exercises/exercise_kinds.h"
#include "exercises/readable_exercises.h"
#include "exercises/readings.h"

namespace morvane {
namespace {

double AsDouble(const ExactDecimal& value) { return std::strtod(value.Text('.').c_str(), nullptr); }

// The largest distance from the answer to what `derived` gives when each reading strays by up to
// its tolerance, tried at every end of both ranges.
double LargestStray(const std::function<double(double, double)>& derived, double x, double dx,
                    double y, double dy) {
  const double answer = derived(x, y);
  double largest = 0;
  for (const double sx : {-dx, dx}) {
    for (const double sy : {-dy, dy}) {
      largest = std::max(largest, std::fabs(derived(x + sx, y + sy) - answer));
    }
  }
  return largest;
}

// A reading's tolerance is `ticks` small ticks, never beyond a quarter of a division; a
// worked-out value's holds every value the tolerated readings give, rounded up by less than a
// unit of its third digit, and stays within 15 % of its answer.
void ExpectTrusted(const Exercise& exercise, ReadingTolerance reading, double ticks) {
  const double division = AsDouble(Duration(exercise, 2));
  const double division_up = AsDouble(Voltage(exercise.traces.front(), 2));
  const double across = division / 5 * ticks;
  const double period = exercise.period / 2.0 * division;
  const double lead = std::abs(exercise.traces.back().lead) / 2.0 * division;
  const double high = exercise.traces.front().high / 2.0 * division;
  for (const Answer& answer : Answers(exercise)) {
    SCOPED_TRACE(answer.value.Text('.'));
    const double tolerance = AsDouble(Tolerance(exercise, answer.quantity, reading));
    double bound = 0;
    switch (answer.quantity) {
      case Quantity::Period:
      case Quantity::TimeShift:
      case Quantity::HighTime:
        EXPECT_DOUBLE_EQ(tolerance, across);
        EXPECT_LE(tolerance, division / 4);
        continue;
      case Quantity::PeakToPeak:
      case Quantity::Maximum:
      case Quantity::DcLevel:
      case Quantity::TriggerLevel:
        EXPECT_DOUBLE_EQ(tolerance, division_up / 4 * ticks);
        EXPECT_LE(tolerance, division_up / 4);
        continue;
      case Quantity::Frequency:
        bound = LargestStray([](double, double t) { return 1 / t; }, 0, 0, period, across);
        break;
      case Quantity::PhaseAngle:
        bound = LargestStray([](double dt, double t) { return 360 * dt / t; }, lead, across, period,
                             across);
        break;
      case Quantity::DutyRatio:
        bound = LargestStray([](double tau, double t) { return 100 * tau / t; }, high, across,
                             period, across);
        break;
      case Quantity::RiseTime:
        EXPECT_DOUBLE_EQ(tolerance, across);
        continue;
      case Quantity::EllipseHeight:
      case Quantity::EllipseChord:
        EXPECT_DOUBLE_EQ(tolerance, AsDouble(Voltage(exercise.traces.back(), 2)) / 4 * ticks);
        continue;
      case Quantity::EllipsePhase: {
        // From the rounded answer: b and a stray both ways, b/a capped at a right angle.
        const double given = AsDouble(answer.value);
        const double b = exercise.chord / 2.0;
        const double a = exercise.traces.back().peak_to_peak / 2.0;
        const double up = ticks / 4;
        for (const double sb : {-up, up}) {
          for (const double sa : {-up, up}) {
            const double phi = std::asin(std::min(1.0, (b + sb) / (a + sa))) * 180 / M_PI;
            bound = std::max(bound, std::fabs(phi - given));
          }
        }
        break;
      }
      case Quantity::RmsValue: {
        const double given = AsDouble(answer.value);
        const double vmax = exercise.traces.front().peak_to_peak / 4.0 * division_up;
        const double up = division_up / 4 * ticks;
        bound = std::max(std::fabs((vmax + up) / std::sqrt(2.0) - given),
                         std::fabs((vmax - up) / std::sqrt(2.0) - given));
        break;
      }
    }
    EXPECT_GE(tolerance, bound * (1 - 1e-12));
    EXPECT_LT(tolerance, bound * 1.01);
    EXPECT_LE(tolerance, 0.15 * std::fabs(AsDouble(answer.value)));
  }
}

// Every exercise the sets draw from, over several seeds (a seed draws what the questions do not
// ask), at the default tolerance and at half of it; with no level and at every level, whose
// rungs reach a BTS's nanoseconds and hundreds of volts.
TEST(Tolerances, HoldWhatACarefulReadingGivesAndNoMore) {
  const std::optional<ClassLevel> kLevels[] = {std::nullopt, ClassLevel::Seconde,
                                               ClassLevel::Premiere, ClassLevel::Terminale,
                                               ClassLevel::Bts};
  for (const std::optional<ClassLevel> level : kLevels) {
    SCOPED_TRACE(level ? LevelName(*level) : "no level");
    std::vector<ExerciseKind> kinds(std::begin(kAllKinds), std::end(kAllKinds));
    kinds.insert(kinds.end(), std::begin(kNamedKinds), std::end(kNamedKinds));
    for (const ExerciseKind kind : kinds) {
      SCOPED_TRACE(KindName(kind));
      for (const std::uint64_t seed : {1700000000ull, 1ull, 42ull, 7ull, 99991ull}) {
        VariantRandom random(seed);
        const std::vector<Exercise> exercises = ReadableExercises(kind, random, RulesOf(level));
        EXPECT_GE(exercises.size(), level ? 1u : 45u);
        for (const Exercise& exercise : exercises) {
          ExpectTrusted(exercise, {}, 1.0);
          ExpectTrusted(exercise, ToleranceInTicks({5, -1}), 0.5);
        }
      }
    }
  }
}

TEST(Tolerances, TakeMoreThanNoTickAndAtMostOne) {
  EXPECT_EQ(ToleranceInTicks({1, 0}).ticks, ExactDecimal(1, 0));
  EXPECT_EQ(ToleranceInTicks({25, -2}).ticks, ExactDecimal(25, -2));
  for (const ExactDecimal refused :
       {ExactDecimal(0, 0), ExactDecimal(-5, -1), ExactDecimal(11, -1)})
    EXPECT_THROW(ToleranceInTicks(refused), std::invalid_argument) << refused.Text('.');
}

}  // namespace
}  // namespace morvane
