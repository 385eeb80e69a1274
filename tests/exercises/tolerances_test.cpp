// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tolerances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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

// Every exercise the sets draw from: a reading's tolerance is one small tick; a worked-out value's
// holds every value the tolerated readings give, rounded up by less than a unit of its third digit.
TEST(Tolerances, HoldWhatACarefulReadingGives) {
  for (const ExerciseKind kind : kAllKinds) {
    SCOPED_TRACE(KindName(kind));
    VariantRandom random(1700000000);
    for (const Exercise& exercise : ReadableExercises(kind, random)) {
      const double division = AsDouble(Duration(exercise, 2));
      const double across = division / 5;
      const double up = AsDouble(Voltage(exercise.traces.front(), 2)) / 4;
      const double period = exercise.period / 2.0 * division;
      const double lead = std::abs(exercise.traces.back().lead) / 2.0 * division;
      const double high = exercise.traces.front().high / 2.0 * division;
      for (const Answer& answer : Answers(exercise)) {
        const double tolerance = AsDouble(Tolerance(exercise, answer.quantity));
        double bound = 0;
        switch (answer.quantity) {
          case Quantity::Period:
          case Quantity::TimeShift:
          case Quantity::HighTime:
            EXPECT_DOUBLE_EQ(tolerance, across);
            continue;
          case Quantity::PeakToPeak:
          case Quantity::Maximum:
          case Quantity::DcLevel:
            EXPECT_DOUBLE_EQ(tolerance, up);
            continue;
          case Quantity::Frequency:
            bound = LargestStray([](double, double t) { return 1 / t; }, 0, 0, period, across);
            break;
          case Quantity::PhaseAngle:
            bound = LargestStray([](double dt, double t) { return 360 * dt / t; }, lead, across,
                                 period, across);
            break;
          case Quantity::DutyRatio:
            bound = LargestStray([](double tau, double t) { return 100 * tau / t; }, high, across,
                                 period, across);
            break;
        }
        SCOPED_TRACE(answer.value.Text('.'));
        EXPECT_GE(tolerance, bound * (1 - 1e-12));
        EXPECT_LT(tolerance, bound * 1.01);
      }
    }
  }
}

}  // namespace
}  // namespace morvane
