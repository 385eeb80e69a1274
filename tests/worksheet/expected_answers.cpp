// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/expected_answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace morvane {

namespace {

// Works out the answers a worksheet's key should give for one exercise, from the exercise's title
// and its command's settings. ReadSettings splits the command into text values, ValueOf turns them
// into numbers, and Writer puts the results back into French or English text. ExpectedAnswers
// picks the formulas by title. Writer's readings and the exercises' own conditions are checked
// with gtest on the way, so a call can fail the running test as well as return text.
struct Prefix {
  const char* symbol;
  double factor;
};

// Case matters: m is a thousandth, M a million. Micro is accepted as the letter u or as the sign.
constexpr Prefix kPrefixes[] = {{"n", 1e-9}, {"u", 1e-6}, {"µ", 1e-6}, {"m", 1e-3},
                                {"k", 1e3},  {"M", 1e6},  {"G", 1e9}};

// "250", "1.5k", "200mV", "1ms", "12.5kHz": the number and its prefix, any unit after it dropped.
double ValueOf(const std::string& text) {
  char* end = nullptr;
  // Parsing stops at the first character that is not part of the number: 12.5kHz leaves kHz, whose
  // k makes it 12500.
  const double number = std::strtod(text.c_str(), &end);
  const std::string rest(end);
  for (const Prefix& prefix : kPrefixes) {
    if (rest.starts_with(prefix.symbol) && rest != "s" && rest != "V" && rest != "Hz") {
      return number * prefix.factor;
    }
  }
  return number;
}

using ChannelValues = std::map<std::string, std::string>;  // "wave", "f", "vpp", "gain"...

// The values stay as text because a rung such as 200mV serves both as a number and as a label.
struct Settings {
  ChannelValues ch1;
  ChannelValues ch2;
  std::string timebase;
};

ChannelValues ReadChannel(const std::string& group) {
  ChannelValues values;
  std::size_t start = 0;
  while (start <= group.size()) {
    // Without a further comma the item runs to the end; start then becomes size + 1, which ends
    // the loop.
    const std::size_t comma = std::min(group.find(',', start), group.size());
    const std::string item = group.substr(start, comma - start);
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos) {
      // An item without an equals sign is the waveform: sine,f=200Hz gives wave = sine and f =
      // 200Hz.
      values["wave"] = item;
    } else {
      values[item.substr(0, equals)] = item.substr(equals + 1);
    }
    start = comma + 1;
  }
  return values;
}

Settings ReadSettings(const std::vector<std::string>& command) {
  Settings settings;
  // Stops one short of the end, since an option is read together with the word after it.
  for (std::size_t i = 0; i + 1 < command.size(); ++i) {
    if (command[i] == "--ch1") settings.ch1 = ReadChannel(command[i + 1]);
    if (command[i] == "--ch2") settings.ch2 = ReadChannel(command[i + 1]);
    if (command[i] == "--timebase") settings.timebase = command[i + 1];
  }
  return settings;
}

// A missing key counts as 0, which suits an offset or phase left out. Settings an exercise cannot
// do without are read with at(), which throws when they are absent.
double Get(const ChannelValues& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? 0 : ValueOf(found->second);
}

// Two periods on the screen at least, or one and a quarter for the slowest signals.
constexpr double kLongestPeriod = 8;

class Writer {
public:
  explicit Writer(KeyLanguage language) : language_(language) {}

  // Also used to compare titles, so a title is recognised only in the writer's own language.
  std::string Pick(const char* french, const char* english) const {
    return language_ == KeyLanguage::French ? french : english;
  }

  // Up to six decimals, trailing zeros dropped, the language's separator.
  std::string Plain(double value) const {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string plain(text);
    // The fixed format has six decimals, so the zeros removed stop at the separator at the latest:
    // 200.000000 becomes 200. and then 200.
    plain.erase(plain.find_last_not_of('0') + 1);
    if (plain.ends_with(".")) plain.pop_back();
    // A tiny negative value rounds to -0.000000 and would otherwise keep its sign.
    if (plain == "-0") plain = "0";
    const std::size_t point = plain.find('.');
    if (point != std::string::npos) plain[point] = language_ == KeyLanguage::French ? ',' : '.';
    if (plain.starts_with('-')) plain.replace(0, 1, "\u2212");  // the minus sign
    return plain;
  }

  std::string Quantity(double value, const std::string& unit) const {
    if (unit == "%") return Plain(value) + " %";
    if (unit == "°") return Plain(value) + "°";
    // Zero reaches no scale below and would come out in nano units.
    if (value == 0) return "0 " + unit;
    static const std::pair<double, const char*> kScales[] = {
        {1e9, "G"}, {1e6, "M"}, {1e3, "k"}, {1, ""}, {1e-3, "m"}, {1e-6, "µ"}, {1e-9, "n"}};
    for (const auto& [factor, symbol] : kScales) {
      // Scales run from the largest down, and the first one reached is taken: 0.0002 s gives 200
      // µs. The tolerance keeps a value an ulp under 1 ms from being written as 1000 µs.
      if (std::fabs(value) >= factor * (1 - 1e-9))
        return Plain(value / factor) + " " + symbol + unit;
    }
    return Plain(value / 1e-9) + " n" + unit;
  }

  // A ladder's label from the command's compact form: "200mV" is "200 mV", "10us" is "10 µs".
  static std::string Label(std::string compact) {
    const std::size_t micro = compact.find('u');
    if (micro != std::string::npos) compact.replace(micro, 1, "µ");
    // The first character that is neither digit nor point starts the unit, prefix included.
    const std::size_t unit = compact.find_first_not_of("0123456789.");
    return compact.substr(0, unit) + " " + compact.substr(unit);
  }

  // "4 div × 1 ms/div", after checking that the length is a whole or half number of divisions.
  std::string Reading(double value, const std::string& rung, double limit) const {
    const double divisions = value / ValueOf(rung);
    // Counts in half divisions: 5 ms on 2ms is 2.5 divisions, so 5 halves, written as 2.5 div in
    // English and 2,5 div in French.
    const double halves = std::round(2 * divisions);
    EXPECT_NEAR(2 * divisions, halves, 1e-9) << value << " on " << rung << " is no half division";
    // The limit depends on the reading: callers pass 8 for a full height, 4 for a level on either
    // side of zero and 10 for most times.
    EXPECT_LE(std::fabs(divisions), limit + 1e-9)
        << value << " on " << rung << " leaves the screen";
    return Plain(halves / 2) + " div × " + Label(rung) + "/div";
  }

  // As Reading, for a length that the command gives to six digits only (the ellipse's chord,
  // through its phase): the nearest half division, which must lie within a ten-thousandth.
  std::string RoundedReading(double value, const std::string& rung, double& read) const {
    const double halves = std::round(2 * value / ValueOf(rung));
    EXPECT_NEAR(2 * value / ValueOf(rung), halves, 1e-4) << value << " on " << rung;
    // Hands the snapped value back, so that the caller's later steps use what a reader would see.
    // It also passes Reading's much tighter check.
    read = halves / 2 * ValueOf(rung);
    return Reading(read, rung, 8);
  }

private:
  KeyLanguage language_;
};

// To three significant digits, to the nearest: the worked value through a root or an arcsine.
double ThreeDigits(double value) {
  // The step is one unit of the third digit: 1.41421 has step 0.01 and gives 1.41. The value must
  // not be 0, whose logarithm is infinite.
  const double step = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 2);
  return std::round(value / step) * step;
}

constexpr double kPi = 3.14159265358979323846;

// Where channel 1's free-running trace starts, on the screen's left edge, and whether it rises
// there: a sine at offset + vpp/2 sin(phase); a triangle from its minimum at phase 0 up to its
// maximum at 180 degrees, then down.
std::pair<double, bool> TraceStart(const ChannelValues& ch1) {
  const double vpp = Get(ch1, "vpp");
  const double offset = Get(ch1, "offset");
  // Whole turns are dropped, so 450 degrees counts as 90.
  const double phase = std::fmod(Get(ch1, "phase"), 360);
  if (ch1.at("wave") == "sine") {
    return {offset + vpp / 2 * std::sin(phase * kPi / 180), std::cos(phase * kPi / 180) > 0};
  }
  EXPECT_EQ(ch1.at("wave"), "triangle");
  const double turn = phase / 360;
  const bool rising = turn < 0.5;
  // With vpp 4 and offset 0, a phase of 270 gives turn 0.75, on the way down: -2 + 4 × 0.5 = 0.
  return {offset - vpp / 2 + vpp * (rising ? 2 * turn : 2 - 2 * turn), rising};
}

}  // namespace

std::vector<std::string> ExpectedAnswers(const std::string& title,
                                         const std::vector<std::string>& command,
                                         KeyLanguage language) {
  const Writer w(language);
  const Settings s = ReadSettings(command);
  const std::string gain = s.ch1.at("gain");
  const double f = Get(s.ch1, "f");
  const double period = 1 / f;
  const double vpp = Get(s.ch1, "vpp");
  const double offset = Get(s.ch1, "offset");
  // Kept as text because several lines quote the period inside their working.
  const std::string T = w.Quantity(period, "s");
  // Read only where asked: a slow ramp's period runs off the screen.
  const auto period_line = [&] {
    return "T = " + w.Reading(period, s.timebase, kLongestPeriod) + " = " + T;
  };
  const std::string frequency_line = "f = 1/T = 1/(" + T + ") = " + w.Quantity(f, "Hz");
  // Built for every title, even those that do not return it, so channel 1's height must always be
  // a whole or half number of divisions, 8 at most.
  const std::string peak_to_peak_line =
      w.Pick("Ucc", "Vpp") + " = " + w.Reading(vpp, gain, 8) + " = " + w.Quantity(vpp, "V");
  if (title == w.Pick("Période et fréquence", "Period and frequency")) {
    return {period_line(), frequency_line};
  }
  if (title ==
      w.Pick("Tension crête à crête et valeur maximale", "Peak-to-peak and maximum voltage")) {
    // An offset of 1 V with 4 V peak to peak gives 3 V, read from the zero line, hence the limit
    // of 4.
    const double maximum = offset + vpp / 2;
    return {peak_to_peak_line, w.Pick("Umax", "Vmax") + " = " + w.Reading(maximum, gain, 4) +
                                   " = " + w.Quantity(maximum, "V")};
  }
  if (title == w.Pick("Composante continue", "DC component")) {
    // In divisions, which the microvolts' doubles give to an ulp or so.
    EXPECT_LE((std::fabs(offset) + vpp / 2) / ValueOf(gain), 3.5 * (1 + 1e-12))
        << "the trace leaves the screen";
    return {peak_to_peak_line, w.Pick("U0", "V0") + " = " + w.Reading(offset, gain, 4) + " = " +
                                   w.Quantity(offset, "V")};
  }
  if (title == w.Pick("Déphasage", "Phase shift")) {
    // A phase shift between the channels is constant only when their frequencies are equal.
    EXPECT_EQ(Get(s.ch2, "f"), f);
    const double phase = Get(s.ch2, "phase");
    // The sign is left to the words for lead and lag: -90 degrees at a period of 1 ms is 0.25 ms.
    const double shift = std::fabs(phase) / 360 * period;
    const std::string dt = w.Quantity(shift, "s");
    return {period_line(),
            "Δt = " + w.Reading(shift, s.timebase, 10) + " = " + dt + w.Pick(" ; ", "; ") +
                (phase > 0
                     ? w.Pick("la voie 2 est en avance sur la voie 1", "channel 2 leads channel 1")
                     : w.Pick("la voie 2 est en retard sur la voie 1", "channel 2 lags channel 1")),
            "φ = 360° × Δt/T = 360° × " + dt + "/" + T + " = " + w.Quantity(std::fabs(phase), "°")};
  }
  if (title == w.Pick("Rapport cyclique", "Duty cycle")) {
    EXPECT_EQ(s.ch1.at("wave"), "square");
    const double duty = Get(s.ch1, "duty");
    const double high = duty / 100 * period;
    const std::string tau = w.Quantity(high, "s");
    return {period_line(), "τ = " + w.Reading(high, s.timebase, 10) + " = " + tau,
            "α = τ/T = " + tau + "/" + T + " = " + w.Quantity(duty, "%")};
  }
  if (title == w.Pick("Lectures sur un signal bruité", "Readings on a noisy signal")) {
    // The noise must be present but does not enter the answers, which are those of the clean
    // signal.
    EXPECT_GT(Get(s.ch1, "noise"), 0);
    return {period_line(), frequency_line, peak_to_peak_line};
  }
  if (title == w.Pick("Déphasage par l'ellipse en mode XY", "Phase shift from the XY ellipse")) {
    EXPECT_EQ(s.ch1.at("wave"), "sine");
    EXPECT_EQ(Get(s.ch2, "f"), f);
    const std::string up = s.ch2.at("gain");
    const double a = Get(s.ch2, "vpp");
    double b = 0;
    // The chord is a sin φ: 4 V at 30 degrees gives 2 V. The phase is given in few digits, hence
    // the rounded reading.
    const std::string b_reading =
        w.RoundedReading(a * std::sin(Get(s.ch2, "phase") * kPi / 180), up, b);
    const std::string a_text = w.Quantity(a, "V"), b_text = w.Quantity(b, "V");
    // The angle is worked from the snapped chord, as a student would: arcsin(2/4) is 30 degrees.
    return {"a = " + w.Reading(a, up, 8) + " = " + a_text, "b = " + b_reading + " = " + b_text,
            "φ = arcsin(b/a) = arcsin(" + b_text + "/" + a_text +
                ") = " + w.Quantity(ThreeDigits(std::asin(b / a) * 180 / kPi), "°")};
  }
  if (title == w.Pick("Valeur efficace d'une tension sinusoïdale", "RMS value of a sine")) {
    EXPECT_EQ(s.ch1.at("wave"), "sine");
    // Dividing the maximum by √2 holds only for a sine centred on zero.
    EXPECT_EQ(offset, 0);
    const double maximum = vpp / 2;
    const std::string symbol = w.Pick("Umax", "Vmax");
    return {symbol + " = " + w.Reading(maximum, gain, 4) + " = " + w.Quantity(maximum, "V"),
            w.Pick("Ueff", "Vrms") + " = " + symbol + "/√2 = " + w.Quantity(maximum, "V") +
                "/√2 = " + w.Quantity(ThreeDigits(maximum / std::sqrt(2.0)), "V")};
  }
  if (title == w.Pick("Temps de montée", "Rise time")) {
    EXPECT_EQ(s.ch1.at("wave"), "triangle");
    // The ramp starts at its minimum on the left edge: 10 % to 90 % of its rise, its time high.
    EXPECT_EQ(Get(s.ch1, "phase"), 0);
    // From 10 % to 90 % is 0.8 of a straight ramp: a 10 ms period with duty 50 rises for 5 ms, so
    // the answer is 4 ms.
    const double rise = Get(s.ch1, "duty") / 100 * period * 0.8;
    return {peak_to_peak_line, w.Pick("tm", "tr") + " = " + w.Reading(rise, s.timebase, 10) +
                                   " = " + w.Quantity(rise, "s")};
  }
  if (title == w.Pick("Niveau et front de déclenchement", "Trigger level and slope")) {
    EXPECT_EQ(s.ch2.at("wave"), "off");
    const auto [level, rising] = TraceStart(s.ch1);
    // On a peak the trace is neither rising nor falling, so the slope would have no answer.
    EXPECT_LT(std::fabs(level - offset), vpp / 2) << "the trace starts on a peak";
    return {w.Pick("Udécl", "Vtrig") + " = " + w.Reading(level, gain, 4) + " = " +
            w.Quantity(level, "V") + w.Pick(" ; ", "; ") +
            (rising ? w.Pick("front montant", "rising slope")
                    : w.Pick("front descendant", "falling slope"))};
  }
  // Fails the test explicitly, so that a new or renamed exercise is noticed by its title.
  ADD_FAILURE() << "unknown exercise title " << title;
  return {};
}

}  // namespace morvane
