// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/own_exercise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/answers.h"
#include "exercises/exact_decimal.h"
#include "settings/settings_text.h"

namespace morvane {
namespace {

// Checks which readings a teacher's own picture allows. SettingsOf reads option words into
// Settings, and MakeOwnExercise takes these with the kinds asked for; it returns one reading a
// kind, from which Answers works out the exact values, or throws UnreadableReading with a sentence
// naming the kind and the reason. Words that do not parse are reported here, but the settings are
// still returned, so a later failure on the same words may only follow from that one.
Settings SettingsOf(const std::string& words) {
  const SettingsReading reading = ReadSettingsText(words);
  EXPECT_TRUE(reading.errors.empty()) << words;
  return reading.settings;
}

// The answers worked out by hand from the divisions: 1 kHz at 200 us/div is 5 divisions, 2 V at
// 500 mV/div 4 divisions; 45 degrees of 4 divisions half a division; 25 % of 8 divisions 2.
TEST(OwnExercise, ReadingsOnTheGraticuleGiveTheirAnswers) {
  struct Case {
    const char* words;
    ExerciseKind kind;
    std::vector<Answer> answers;
  };
  // ExactDecimal takes digits and a power of ten: (15, -1) is 1.5 V, the offset of 0.5 V plus half
  // of 2 V. In the phase row, 500 Hz gives a period of 2 ms, and 45/360 of it is 0.25 ms, written
  // (-25, -5): the time shift keeps its sign while the angle is expected as plain 45.
  const Case cases[] = {
      {"--ch1 sine,f=1kHz,vpp=2V,gain=500mV --timebase 200us",
       ExerciseKind::Period,
       {{Quantity::Period, ExactDecimal(1, -3)}, {Quantity::Frequency, ExactDecimal(1000, 0)}}},
      {"--ch1 sine,f=1kHz,vpp=2V,offset=500mV,gain=500mV --timebase 200us",
       ExerciseKind::Amplitude,
       {{Quantity::PeakToPeak, ExactDecimal(2, 0)}, {Quantity::Maximum, ExactDecimal(15, -1)}}},
      {"--ch1 triangle,f=1kHz,vpp=2V,offset=-1V,gain=1V --timebase 200us",
       ExerciseKind::DcComponent,
       {{Quantity::PeakToPeak, ExactDecimal(2, 0)}, {Quantity::DcLevel, ExactDecimal(-1, 0)}}},
      {"--ch1 sine,f=500Hz,gain=1V --ch2 sine,f=500Hz,vpp=2V,phase=-45°,gain=1V --timebase 500us",
       ExerciseKind::PhaseShift,
       {{Quantity::Period, ExactDecimal(2, -3)},
        {Quantity::TimeShift, ExactDecimal(-25, -5)},
        {Quantity::PhaseAngle, ExactDecimal(45, 0)}}},
      {"--ch1 square,f=250Hz,duty=25%,vpp=2V,gain=1V --ch2 off --timebase 500us",
       ExerciseKind::DutyRatio,
       {{Quantity::Period, ExactDecimal(4, -3)},
        {Quantity::HighTime, ExactDecimal(1, -3)},
        {Quantity::DutyRatio, ExactDecimal(25, 0)}}},
  };
  for (const Case& c : cases) {
    const OwnExercise own = MakeOwnExercise(SettingsOf(c.words), {c.kind});
    // Stops before front(), which is undefined on an empty vector.
    ASSERT_EQ(own.readings.size(), 1u) << c.words;
    EXPECT_EQ(Answers(own.readings.front()), c.answers) << c.words;
  }
}

TEST(OwnExercise, SeveralReadingsOfOnePictureInTheOrderAsked) {
  // The kinds are given with the amplitude first, so the readings must follow the request and not
  // a fixed order of kinds.
  const OwnExercise own =
      MakeOwnExercise(SettingsOf("--ch1 sine,f=1kHz,vpp=2V,gain=500mV --timebase 200us"),
                      {ExerciseKind::Amplitude, ExerciseKind::Period});
  ASSERT_EQ(own.readings.size(), 2u);
  EXPECT_EQ(own.readings[0].kind, ExerciseKind::Amplitude);
  EXPECT_EQ(own.readings[1].kind, ExerciseKind::Period);
  // Channel 2 is on at start-up: drawn beside channel 1, so named with it.
  EXPECT_EQ(own.readings[1].traces.size(), 2u);
}

TEST(OwnExercise, AReadingNotOnTheGraticuleIsRefusedSayingWhichAndWhy) {
  struct Case {
    // Every answer of a kind has to be readable, not just the first. With 1.25 V at 500 mV/div the
    // peak-to-peak voltage is 2.5 divisions, which would do, but the maximum of 0.625 V is 1.25
    // divisions, so the amplitude is refused. Two signals in phase are refused too: a shift of
    // zero gets the same sentence as one off the graticule.
    const char* words;
    // Asked for after the period, so in rows for another kind the period must be readable for that
    // kind's own refusal to show. The dc row is the exception: its period already fails, and the
    // sentence names the period.
    ExerciseKind kind;
    const char* sentence;
  };
  // Worked in divisions: 1.1 kHz at 200 us/div has a period of about 4.55, and 100 Hz one of 50,
  // far wider than the screen. 1.3 V at 500 mV/div is 2.6. An offset of 1.5 V plus a peak of 1 V
  // reaches 5 above the centre, where the screen ends at 4, and a position of 1.5 V does the same.
  // A phase of 10 degrees in a period of 5 divisions is about 0.14, and a duty of 35 % is 1.75.
  const Case cases[] = {
      {"--ch1 off", ExerciseKind::Period,
       "Period and frequency: channel 1 is off, so there is nothing to read."},
      {"--ch1 dc,offset=1V", ExerciseKind::DcComponent,
       "Period and frequency: channel 1 does not show a sine, rectangle or triangle signal in DC "
       "coupling."},
      {"--ch1 sine,f=1kHz,coupling=ac --timebase 200us", ExerciseKind::Period,
       "Period and frequency: channel 1 does not show a sine, rectangle or triangle signal in DC "
       "coupling."},
      {"--ch1 sine,f=1.1kHz --timebase 200us", ExerciseKind::Period,
       "Period and frequency: the reading does not fall on a whole or half division of the "
       "graticule."},
      {"--ch1 sine,f=100Hz --timebase 200us", ExerciseKind::Period,
       "Period and frequency: what is to be read goes beyond the screen."},
      {"--ch1 sine,f=1kHz,vpp=1.3V,gain=500mV --timebase 200us", ExerciseKind::Amplitude,
       "Peak-to-peak and maximum voltage: the reading does not fall on a whole or half division "
       "of the graticule."},
      {"--ch1 sine,f=1kHz,vpp=1.25V,gain=500mV --timebase 200us", ExerciseKind::Amplitude,
       "Peak-to-peak and maximum voltage: the reading does not fall on a whole or half division "
       "of the graticule."},
      {"--ch1 sine,f=1kHz,vpp=2V,offset=1.5V,gain=500mV --timebase 200us",
       ExerciseKind::DcComponent, "DC component: what is to be read goes beyond the screen."},
      {"--ch1 sine,f=1kHz,vpp=2V,gain=500mV,pos=1.5V --timebase 200us", ExerciseKind::Amplitude,
       "Peak-to-peak and maximum voltage: what is to be read goes beyond the screen."},
      {"--ch1 sine,f=1kHz --ch2 off --timebase 200us", ExerciseKind::PhaseShift,
       "Phase shift: channel 2 is off, so there is nothing to read."},
      {"--ch1 sine,f=1kHz --ch2 sine,f=2kHz --timebase 200us", ExerciseKind::PhaseShift,
       "Phase shift: channels 1 and 2 do not have the same frequency."},
      {"--ch1 sine,f=1kHz --ch2 sine,f=1kHz,phase=10° --timebase 200us", ExerciseKind::PhaseShift,
       "Phase shift: the reading does not fall on a whole or half division of the graticule."},
      {"--ch1 sine,f=1kHz --ch2 sine,f=1kHz --timebase 200us", ExerciseKind::PhaseShift,
       "Phase shift: the reading does not fall on a whole or half division of the graticule."},
      {"--ch1 sine,f=1kHz --timebase 200us", ExerciseKind::DutyRatio,
       "Duty cycle: channel 1 does not show a rectangle signal."},
      {"--ch1 square,f=1kHz,duty=35% --timebase 200us", ExerciseKind::DutyRatio,
       "Duty cycle: the reading does not fall on a whole or half division of the graticule."},
      {"--ch1 sine,f=1kHz --ch2 sine,f=1kHz --xy 1,2 --timebase 200us", ExerciseKind::Period,
       "Period and frequency: the screen shows XY mode or the spectrum, not the signals against "
       "time."},
      {"--ch1 sine,f=1kHz,noise=0.1V --timebase 200us", ExerciseKind::Noise,
       "Readings on a noisy signal: ask for the period or the voltages of your noisy signal "
       "instead."},
  };
  for (const Case& c : cases) {
    try {
      MakeOwnExercise(SettingsOf(c.words), {ExerciseKind::Period, c.kind});
      // Reached only when nothing was thrown; the loop goes on, so one run reports every such row.
      // An exception of another type is not caught here and ends the test as failed.
      ADD_FAILURE() << c.words << ": taken";
    } catch (const UnreadableReading& refusal) {
      EXPECT_EQ(std::string(refusal.what()), c.sentence) << c.words;
      // The French sentence is only required to differ from the English one, which catches a
      // refusal left untranslated but not a wrong translation.
      EXPECT_NE(refusal.Said(Language::fr), refusal.what()) << c.words;
    }
  }
}

}  // namespace
}  // namespace morvane
