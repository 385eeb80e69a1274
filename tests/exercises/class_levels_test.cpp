// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/class_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "exercises/answers.h"
#include "exercises/exercise_kinds.h"
#include "exercises/readable_exercises.h"
#include "exercises/readings.h"
#include "model/ladders.h"

namespace morvane {
namespace {

using enum ExerciseKind;

// Each level as its teacher puts it: the units of the time base and of the sensitivity, whether
// a reading may fall on half a division, the kinds.
const struct {
  ClassLevel level;
  std::set<std::string> time_units;
  std::set<std::string> gain_units;
  bool half_divisions;
  std::vector<ExerciseKind> kinds;
} kLevelCases[] = {
    {ClassLevel::Seconde, {"ms"}, {"V"}, false, {Period, Amplitude, DcComponent, Trigger}},
    {ClassLevel::Premiere,
     {"\u00B5s", "ms"},
     {"mV", "V"},
     true,
     {Period, Amplitude, DcComponent, PhaseShift, EllipsePhase, RmsValue, Trigger}},
    {ClassLevel::Terminale,
     {"\u00B5s", "ms"},
     {"mV", "V"},
     true,
     {Period, Amplitude, DcComponent, PhaseShift, DutyRatio, Noise, EllipsePhase, RmsValue,
      Trigger}},
    {ClassLevel::Bts,
     {"ns", "\u00B5s", "ms", "s"},
     {"\u00B5V", "mV", "V"},
     true,
     {Period, Amplitude, DcComponent, PhaseShift, DutyRatio, Noise, EllipsePhase, RmsValue,
      RiseTime, Trigger}},
};

std::string UnitOf(std::string_view label) {
  return std::string(label.substr(label.find(' ') + 1));
}

// The reading's length in divisions, from its answer and the division it is read on.
std::optional<ExactDecimal> ReadDivisions(const Exercise& exercise, const Answer& answer) {
  switch (answer.quantity) {
    case Quantity::Period:
    case Quantity::TimeShift:
    case Quantity::HighTime:
      return ExactDecimal::Quotient(answer.value, Duration(exercise, 2), 6);
    case Quantity::PeakToPeak:
    case Quantity::Maximum:
    case Quantity::DcLevel:
    case Quantity::TriggerLevel:
      return ExactDecimal::Quotient(answer.value, Voltage(exercise.traces.front(), 2), 6);
    default:
      return std::nullopt;  // worked out, not read
  }
}

int RungOf(std::string_view label, const auto& labels) {
  return static_cast<int>(std::find(labels.begin(), labels.end(), label) - labels.begin());
}

// Over many seeds, every exercise a level's sets draw from stays within its row: its rungs in
// the row's range and units, reaching both ends of the range; its readings on whole divisions
// where the level asks for them; its kinds the level's.
TEST(ClassLevels, EveryDrawnExerciseStaysWithinItsLevel) {
  FillBasedetempsLabels();
  FillGainLabels();
  for (const auto& expected : kLevelCases) {
    const LevelRules& rules = RulesOf(expected.level);
    SCOPED_TRACE(LevelName(expected.level));
    std::vector<ExerciseKind> offered;
    for (const auto kinds :
         {std::span<const ExerciseKind>(kAllKinds), std::span<const ExerciseKind>(kNamedKinds)}) {
      for (const ExerciseKind kind : kinds)
        if (Offers(expected.level, kind)) offered.push_back(kind);
    }
    EXPECT_EQ(offered, expected.kinds);
    std::set<int> time_bases, gains;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      for (const ExerciseKind kind : offered) {
        VariantRandom random(seed * 7919);
        const std::vector<Exercise> exercises = ReadableExercises(kind, random, rules);
        EXPECT_FALSE(exercises.empty()) << KindName(kind);
        for (const Exercise& exercise : exercises) {
          SCOPED_TRACE(KindName(kind));
          EXPECT_TRUE(expected.time_units.contains(UnitOf(TimeBaseLabel(exercise))))
              << TimeBaseLabel(exercise);
          time_bases.insert(exercise.index_basedetemps);
          for (const TraceDrawing& trace : exercise.traces) {
            EXPECT_TRUE(expected.gain_units.contains(UnitOf(GainLabel(trace)))) << GainLabel(trace);
            gains.insert(trace.index_gain);
          }
          for (const Answer& answer : Answers(exercise)) {
            const std::optional<ExactDecimal> divisions = ReadDivisions(exercise, answer);
            if (!divisions) continue;
            const ExactDecimal counted =
                *divisions * ExactDecimal(expected.half_divisions ? 2 : 1, 0);
            EXPECT_GE(counted.Exponent(), 0) << answer.value.Text('.');
          }
        }
      }
    }
    EXPECT_EQ(*time_bases.begin(), RungOf(rules.fastest_time_base, LibellesBasedetemps));
    EXPECT_EQ(*time_bases.rbegin(), RungOf(rules.slowest_time_base, LibellesBasedetemps));
    EXPECT_EQ(*gains.begin(), RungOf(rules.finest_gain, LibellesGain));
    EXPECT_EQ(*gains.rbegin(), RungOf(rules.coarsest_gain, LibellesGain));
  }
  // A BTS reads on every rung of the instrument.
  EXPECT_EQ(RungOf(RulesOf(ClassLevel::Bts).fastest_time_base, LibellesBasedetemps), 0);
  EXPECT_EQ(RungOf(RulesOf(ClassLevel::Bts).slowest_time_base, LibellesBasedetemps),
            kBasedetempsRungs - 1);
  EXPECT_EQ(RungOf(RulesOf(ClassLevel::Bts).finest_gain, LibellesGain), 0);
  EXPECT_EQ(RungOf(RulesOf(ClassLevel::Bts).coarsest_gain, LibellesGain), kGainRungs - 1);
}

// Each level by any of its names, in either language; the first level that offers a kind is
// the one its refusal names.
TEST(ClassLevels, AreKnownByTheirNamesInBothLanguages) {
  const struct {
    const char* name;
    std::optional<ClassLevel> level;
  } kNames[] = {
      {"Seconde", ClassLevel::Seconde},   {"2de", ClassLevel::Seconde},
      {"grade 10", ClassLevel::Seconde},  {"Year 11", ClassLevel::Seconde},
      {"premiere", ClassLevel::Premiere}, {"1ère", ClassLevel::Premiere},
      {"grade 11", ClassLevel::Premiere}, {" terminale ", ClassLevel::Terminale},
      {"Tle", ClassLevel::Terminale},     {"year 13", ClassLevel::Terminale},
      {"bts", ClassLevel::Bts},           {"technician", ClassLevel::Bts},
      {"grade 9", std::nullopt},          {"", std::nullopt},
  };
  for (const auto& c : kNames) EXPECT_EQ(ParseLevel(c.name), c.level) << c.name;
  for (const ClassLevel level : kAllLevels) {
    EXPECT_EQ(ParseLevel(LevelName(level)), level);
    EXPECT_EQ(ParseLevel(LevelWord(level, Language::en)), level);
  }
  EXPECT_EQ(FirstLevelOffering(Period), ClassLevel::Seconde);
  EXPECT_EQ(FirstLevelOffering(PhaseShift), ClassLevel::Premiere);
  EXPECT_EQ(FirstLevelOffering(Noise), ClassLevel::Terminale);
  EXPECT_EQ(KnownLevelWords(Language::en), "grade 10, grade 11, grade 12, BTS");
}

}  // namespace
}  // namespace morvane
