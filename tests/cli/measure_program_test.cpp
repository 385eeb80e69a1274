// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace morvane {
namespace {

// At 1 ms/div the 4008 samples lie 2.5 us apart.
constexpr int kSamples = 4008;
// The whole sweep lasts 4008 x 2.5 us = 10.02 ms, which settles how many periods a case holds: 150
// Hz gives about 1.5 of them, 80 Hz only 0.8 and so no frequency to report.
constexpr double kStep = 2.5e-6;
// 1002 samples a period: the sweep holds four whole ones.
constexpr double kFourPeriods = 1 / (1002 * kStep);
// In volts, and equal to the noise= setting of every noisy case below. It is taken as the RMS of
// the noise, so a change here must be made in those settings too.
constexpr double kNoise = 0.1;
// Ten uniform draws give noise bounded at 20000 / 3651.48 RMS.
constexpr double kNoiseBound = 5.48 * kNoise;

// The shortest text that reads back to the same double, so that the program gets exactly the
// frequency the formulas use. to_chars writes no terminating zero, hence the string is built from
// the two pointers.
std::string Number(double value) {
  char buffer[32];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

double Fraction(double t, double f) { return t * f - std::floor(t * f); }

using Wave = std::function<double(double t)>;

// A phase in degrees leads: the wave is at t where it would be at t + phase / (360 f).
Wave Sine(double f, double vpp, double offset, double phase = 0) {
  return [=](double t) {
    return offset + vpp / 2 * std::sin(2 * std::numbers::pi * (f * t + phase / 360));
  };
}

Wave Rectangle(double f, double vpp, double offset, double duty, double phase = 0) {
  return
      [=](double t) { return offset + (Fraction(t + phase / 360 / f, f) < duty ? vpp : -vpp) / 2; };
}

Wave Triangle(double f, double vpp, double offset, double duty) {
  return [=](double t) {
    const double r = Fraction(t, f);
    // Rises from the lowest to the highest voltage over the duty part, then falls back over the
    // remainder. With duty 0.5, r = 0.25 is halfway up and gives the offset itself; r = 0.5 takes
    // the falling branch at its top.
    return offset - vpp / 2 + vpp * (r < duty ? r / duty : (1 - r) / (1 - duty));
  };
}

struct Expected {
  double maximum = -INFINITY;
  double minimum = INFINITY;
  double mean = 0;
  double rms = 0;
};

// The clean wave at the sweep's instants.
Expected Sampled(const Wave& wave) {
  Expected e;
  double sum = 0;
  double squares = 0;
  for (int i = 0; i < kSamples; ++i) {
    const double v = wave(i * kStep);
    e.maximum = std::max(e.maximum, v);
    e.minimum = std::min(e.minimum, v);
    sum += v;
    // The squares include the offset, so this is the RMS of the whole voltage and not of its
    // alternating part: a steady -1.5 V gives 1.5 V.
    squares += v * v;
  }
  e.mean = sum / kSamples;
  e.rms = std::sqrt(squares / kSamples);
  return e;
}

struct Row {
  std::optional<double> frequency;
  std::optional<double> period;
  double peak_to_peak, maximum, minimum, mean, rms;
  std::string clipped;
  std::optional<double> duty_cycle, rise_time, fall_time, shift, phase;
};

constexpr std::size_t kColumns = 14;
constexpr std::size_t kClippedColumn = 8;

// Data row `index` of --measure=csv; an empty field is no value.
Row ReadRow(const std::string& csv, int index = 0) {
  std::istringstream lines(csv);
  std::string header;
  std::string line;
  std::getline(lines, header);
  for (int k = 0; k <= index; ++k) std::getline(lines, line);
  std::vector<std::string> cells;
  std::istringstream row(line);
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  if (line.ends_with(',')) cells.emplace_back();
  EXPECT_EQ(cells.size(), kColumns) << line;
  cells.resize(kColumns);
  std::vector<std::optional<double>> fields;
  for (std::size_t k = 0; k < kColumns; ++k) {
    const std::string& cell = cells[k];
    if (k == kClippedColumn) {
      fields.emplace_back();
      continue;
    }
    if (cell.empty()) {
      fields.emplace_back();
      continue;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == cell.data() + cell.size()) << cell;
    fields.emplace_back(value);
  }
  return {fields.at(1),  fields.at(2),  *fields.at(3), *fields.at(4), *fields.at(5),
          *fields.at(6), *fields.at(7), cells[8],      fields.at(9),  fields.at(10),
          fields.at(11), fields.at(12), fields.at(13)};
}

SpawnedRun MeasureChannel1(const std::string& settings) {
  return RunRenderProgram(
      {"--ch1", settings, "--ch2", "off", "--seed", "1700000000", "--measure=csv"});
}

// An empty frequency means that the program must leave both frequency and period blank. The noisy
// flag picks between closeness to the clean wave and the wider limits that noise needs.
struct Case {
  const char* name;
  std::string settings;  // channel 1's
  Wave wave;             // channel 1 without its noise
  std::optional<double> frequency;
  double tolerance;                   // on each voltage
  double frequency_tolerance = 1e-4;  // relative
  bool noisy = false;
};

TEST(MeasureProgram, MeasuresEachWaveformAsItsFormulasGive) {
  const std::string f4 = "f=" + Number(kFourPeriods);
  // A rectangle's edge may fall one sample either way of the formula's: tolerances of a
  // sample's weight for each edge the sweep holds.
  const Case kCases[] = {
      {"sine, four periods", "sine,vpp=4,offset=0.5,noise=0," + f4, Sine(kFourPeriods, 4, 0.5),
       kFourPeriods, 1e-4},
      {"sine, one and a half periods", "sine,f=150,vpp=4,noise=0", Sine(150, 4, 0), 150, 1e-4},
      {"sine, less than one period", "sine,f=80,vpp=4,noise=0", Sine(80, 4, 0), std::nullopt, 1e-4},
      // The sweep spans 4007 steps: exactly one period of 4000 holds its two rises through 0.
      {"sine, exactly one period", "sine,f=100,vpp=4,noise=0", Sine(100, 4, 0), 100, 1e-4},
      {"sine, 1.25 periods", "sine,f=125,vpp=4,noise=0", Sine(125, 4, 0), 125, 1e-4},
      // Its rises through the middle level lie 1.125 periods apart: a higher level's do not.
      {"sine, 1.25 periods from 45\u00B0", "sine,f=125,vpp=4,noise=0,phase=45", Sine(125, 4, 0, 45),
       125, 1e-4},
      {"rectangle 50 %, 1.25 periods, its edges inside", "square,f=125,vpp=4,noise=0,phase=-36",
       Rectangle(125, 4, 0, 0.5, -36), 125, 4 * 4.0 / kSamples, 1e-3},
      // High from the first sample: whether it rose there or long before, the screen cannot
      // tell, and the next rise and fall are a period and a half apart.
      {"rectangle 50 %, 1.25 periods, high from the start", "square,f=125,vpp=4,noise=0",
       Rectangle(125, 4, 0, 0.5), std::nullopt, 4 * 4.0 / kSamples},
      {"rectangle 50 %", "square,duty=50,vpp=4,noise=0," + f4, Rectangle(kFourPeriods, 4, 0, 0.5),
       kFourPeriods, 8 * 4.0 / kSamples, 1e-3},
      {"rectangle 10 %", "square,f=1k,duty=10,vpp=2,noise=0", Rectangle(1000, 2, 0, 0.1), 1000,
       20 * 2.0 / kSamples, 1e-3},
      {"rectangle 80 %, offset", "square,f=1k,duty=80,vpp=3,offset=1,noise=0",
       Rectangle(1000, 3, 1, 0.8), 1000, 20 * 3.0 / kSamples, 1e-3},
      {"rectangle 0 %: a flat line", "square,f=1k,duty=0,vpp=3,noise=0", Rectangle(1000, 3, 0, 0),
       std::nullopt, 1e-12},
      {"triangle 50 %", "triangle,vpp=4,noise=0," + f4, Triangle(kFourPeriods, 4, 0, 0.5),
       kFourPeriods, 1e-4},
      {"sawtooth", "triangle,f=500,duty=100,vpp=2,offset=-1,noise=0",
       Triangle(500, 2, -1, 0.999999), 500, 2e-3, 1e-3},
      {"DC", "dc,offset=-1.5,noise=0", [](double) { return -1.5; }, std::nullopt, 0},
      {"noisy sine", "sine,vpp=4,noise=0.1," + f4, Sine(kFourPeriods, 4, 0), kFourPeriods, 0.02,
       0.01, true},
      {"noisy rectangle 25 %", "square,f=1k,duty=25,vpp=4,offset=1,noise=0.1",
       Rectangle(1000, 4, 1, 0.25), 1000, 0.02 + 20 * 4.0 / kSamples, 0.01, true},
      {"noisy triangle", "triangle,f=300,vpp=4,noise=0.1", Triangle(300, 4, 0, 0.5), 300, 0.02,
       0.01, true},
      {"noisy DC", "dc,offset=2,noise=0.1", [](double) { return 2.0; }, std::nullopt, 0.02, 0,
       true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const SpawnedRun run = MeasureChannel1(c.settings);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(
        run.out.starts_with("channel,frequency (Hz),period (s),peak-to-peak (V),"
                            "maximum (V),minimum (V),mean (V),RMS (V),clipped,duty cycle (%),"
                            "rise time (s),fall time (s),shift (s),phase (\u00B0)\n"));
    const Row row = ReadRow(run.out);
    EXPECT_EQ(row.clipped, "");
    const Expected clean = Sampled(c.wave);
    ASSERT_EQ(row.frequency.has_value(), c.frequency.has_value());
    ASSERT_EQ(row.period.has_value(), c.frequency.has_value());
    if (c.frequency) {
      EXPECT_NEAR(*row.frequency, *c.frequency, c.frequency_tolerance * *c.frequency);
      EXPECT_NEAR(*row.period, 1 / *c.frequency, c.frequency_tolerance / *c.frequency);
    }
    EXPECT_DOUBLE_EQ(row.peak_to_peak, row.maximum - row.minimum);
    if (c.noisy) {
      // The noise adds its power to the wave's and reaches at most its bound past the wave.
      EXPECT_NEAR(row.mean, clean.mean, c.tolerance);
      EXPECT_NEAR(row.rms, std::hypot(clean.rms, kNoise), c.tolerance);
      EXPECT_GE(row.maximum, clean.maximum);
      EXPECT_LE(row.maximum, clean.maximum + kNoiseBound);
      EXPECT_LE(row.minimum, clean.minimum);
      EXPECT_GE(row.minimum, clean.minimum - kNoiseBound);
    } else {
      EXPECT_NEAR(row.maximum, clean.maximum, c.tolerance);
      EXPECT_NEAR(row.minimum, clean.minimum, c.tolerance);
      EXPECT_NEAR(row.mean, clean.mean, c.tolerance);
      EXPECT_NEAR(row.rms, clean.rms, c.tolerance);
    }
  }
}

// Duty cycle and edges within a tenth of a percent of what the settings give, on clean
// signals at 1 ms/div. A rectangle's edges fall between two samples, which places each within
// a step (2.5 us): its duty cycle is held to a tenth of a point at 1667 samples a period, and
// its edges, too fast to time, have none.
TEST(MeasureProgram, MeasuresDutyCycleAndEdgesAsTheSettingsGive) {
  // A sine's 10 % to 90 % takes asin(0.8) / pi of a period; a triangle's 0.8 of its ramp.
  const double sine_edge = std::asin(0.8) / std::numbers::pi / 1000;
  const struct {
    const char* settings;
    std::optional<double> duty, rise, fall;
  } kCases[] = {
      {"sine,f=1k,vpp=4,noise=0", 50, sine_edge, sine_edge},
      {"square,f=240,duty=10,vpp=4,noise=0", 10, std::nullopt, std::nullopt},
      {"square,f=240,duty=50,vpp=4,noise=0", 50, std::nullopt, std::nullopt},
      {"square,f=240,duty=80,vpp=4,offset=1,noise=0", 80, std::nullopt, std::nullopt},
      {"triangle,f=1k,vpp=4,noise=0", 50, 0.8 * 0.5e-3, 0.8 * 0.5e-3},
      {"triangle,f=1k,duty=25,vpp=4,noise=0", 50, 0.8 * 0.25e-3, 0.8 * 0.75e-3},
      {"dc,offset=1,noise=0", std::nullopt, std::nullopt, std::nullopt},
  };
  const auto expect_near = [](std::optional<double> got, std::optional<double> want,
                              double tolerance) {
    ASSERT_EQ(got.has_value(), want.has_value());
    if (want) {
      EXPECT_NEAR(*got, *want, tolerance);
    }
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.settings);
    const SpawnedRun run = MeasureChannel1(c.settings);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Row row = ReadRow(run.out);
    expect_near(row.duty_cycle, c.duty, 0.1);
    expect_near(row.rise_time, c.rise, c.rise.value_or(0) * 1e-3);
    expect_near(row.fall_time, c.fall, c.fall.value_or(0) * 1e-3);
    EXPECT_FALSE(row.shift || row.phase);
  }
}

// Each channel's shift and phase from the first, as the phases at origin give them, within a
// tenth of a degree; none at another frequency.
TEST(MeasureProgram, MeasuresShiftAndPhaseFromTheFirstChannel) {
  const struct {
    const char* second;
    std::optional<double> phase;
  } kCases[] = {
      {"sine,f=1k,noise=0,phase=90", 90},
      {"sine,f=1k,noise=0,phase=-45", -45},
      {"sine,f=1k,vpp=1,offset=0.5,noise=0,phase=150", 150},
      {"sine,f=1.5k,noise=0", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.second);
    const SpawnedRun run = RunRenderProgram(
        {"--ch1", "sine,f=1k,noise=0", "--ch2", c.second, "--seed", "1", "--measure=csv"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Row row = ReadRow(run.out, 1);
    ASSERT_EQ(row.phase.has_value(), c.phase.has_value());
    ASSERT_EQ(row.shift.has_value(), c.phase.has_value());
    if (!c.phase) continue;
    EXPECT_NEAR(*row.phase, *c.phase, 0.1);
    EXPECT_NEAR(*row.shift, -*c.phase / 360 * 1e-3, 1e-3 * 1e-3 / 3.6);
  }
}

// The case a class meets first: a little more than a period of a noisy sine (25 kHz at
// 5 us/div holds 1.25), whichever side of the middle level the noise puts the first sample.
TEST(MeasureProgram, FindsTheNoisySinePeriodOverAPeriodAndAQuarterWhateverTheNoise) {
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    const SpawnedRun run =
        RunRenderProgram({"--ch1", "sine,f=25kHz,noise=20mV", "--ch2", "off", "--timebase", "5us",
                          "--seed", std::to_string(seed), "--measure=csv"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Row row = ReadRow(run.out);
    ASSERT_TRUE(row.period.has_value());
    EXPECT_NEAR(*row.period, 40e-6, 0.01 * 40e-6);
  }
}

// On the screen means the point's row lies from the top frame line (row 20) to the bottom one
// (274): 3.984375 divisions above the centre still is, 4 is not; 3.96875 below is, 3.984375
// is not. A value from samples off it is clipped; the crossings of a square's edges are not.
TEST(MeasureProgram, NamesTheValuesWorkedOutFromSamplesOffTheScreen) {
  constexpr const char* kAllVolts = "peak-to-peak maximum minimum mean RMS";
  const struct {
    const char* settings;
    const char* clipped;
  } kCases[] = {
      {"dc,noise=0,offset=3.984375", ""},
      {"dc,noise=0,offset=4", kAllVolts},
      {"dc,noise=0,offset=-3.96875", ""},
      {"dc,noise=0,offset=-3.984375", kAllVolts},
      {"dc,noise=0,offset=1.9921875,gain=500mV", ""},
      {"dc,noise=0,offset=2,gain=500mV", kAllVolts},
      {"dc,noise=0,offset=0,pos=-4V", kAllVolts},
      {"square,noise=0,vpp=5,offset=2.5", "peak-to-peak maximum mean RMS duty cycle"},
      {"square,noise=0,vpp=8,pos=0.5V", "peak-to-peak maximum mean RMS duty cycle"},
      {"square,noise=0,vpp=8,pos=-0.5V", "peak-to-peak minimum mean RMS duty cycle"},
      {"sine,noise=0,vpp=4,offset=7",
       "frequency period peak-to-peak maximum minimum mean RMS duty cycle rise time fall time"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.settings);
    const SpawnedRun run = MeasureChannel1(c.settings);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(ReadRow(run.out).clipped, c.clipped);
  }
}

// A square from 0 to 5 V at 1 V/div: its top lies off the screen, and the table says which
// values come from there.
TEST(MeasureProgram, MarksClippedValuesInTheTableToRead) {
  const SpawnedRun run = RunRenderProgram({"--ch1", "square,f=1kHz,vpp=5V,offset=2.5V,noise=0",
                                           "--ch2", "sine,noise=0", "--seed", "1", "--measure"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "                      channel 1   channel 2\n"
            "frequency              999.7 Hz    200.0 Hz\n"
            "period                 1.000 ms    5.000 ms\n"
            "peak-to-peak            5.000 V*    4.000 V\n"
            "maximum                 5.000 V*    2.000 V\n"
            "minimum                 0.000 V    -2.000 V\n"
            "mean                    2.512 V*   43.89 \u00B5V\n"
            "RMS                     3.544 V*    1.413 V\n"
            "duty cycle              50.15 %*    50.00 %\n"
            "rise time                     \u2014    1.476 ms\n"
            "fall time                     \u2014    1.476 ms\n"
            "shift from channel 1                      \u2014\n"
            "phase from channel 1                      \u2014\n"
            "* clipped: from samples beyond the screen's edge, which the picture cuts off\n");
}

// Beside the picture, as a table to read: four digits under their prefix, a dash where no
// whole period is on the screen, a tiny mean's residue as 0.
TEST(MeasureProgram, PrintsAnAlignedTableBesideThePicture) {
  const ScratchFolder folder;
  const std::string picture = (folder / "p.png").string();
  const SpawnedRun run = RunRenderProgram(
      {"--ch1", "dc,offset=-250mV,noise=0", "--ch2", "sine,noise=0,f=" + Number(kFourPeriods),
       "--ch4", "sine,f=80,vpp=20mV,noise=0", "--seed", "1", "--measure", "-o", picture});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "                      channel 1  channel 2  channel 4\n"
            "frequency                     \u2014   399.2 Hz          \u2014\n"
            "period                        \u2014   2.505 ms          \u2014\n"
            "peak-to-peak            0.000 V    4.000 V   20.00 mV\n"
            "maximum               -250.0 mV    2.000 V   10.00 mV\n"
            "minimum               -250.0 mV   -2.000 V  -10.00 mV\n"
            "mean                  -250.0 mV    0.000 V   1.354 mV\n"
            "RMS                    250.0 mV    1.414 V   7.279 mV\n"
            "duty cycle                    \u2014    50.00 %          \u2014\n"
            "rise time                     \u2014   739.4 \u00B5s          \u2014\n"
            "fall time                     \u2014   739.4 \u00B5s   3.690 ms\n"
            "shift from channel 1                     \u2014          \u2014\n"
            "phase from channel 1                     \u2014          \u2014\n");
  EXPECT_FALSE(FileBytes(folder / "p.png").empty());
}

}  // namespace
}  // namespace morvane
