// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/usage_text.h"
#include "model/entry_fields.h"
#include "settings/usage_error.h"

namespace morvane {
namespace {

// Checks how command-line arguments become a CommandLine, and that the help text names the keys of
// a channel group. The parser's tests are tables of argument lists that go through Parse(), either
// directly or through ErrorOf(), which turns a UsageError into its message. Accepted lines are
// compared on their settings, output, format or measure; refused ones on the start of their
// message, so the wording of the errors is part of what these tests hold fixed.
CommandLine Parse(const std::vector<std::string_view>& arguments) {
  return ParseCommandLine(arguments);
}

// One accepted command line. The arguments are views of string literals, so they stay valid as
// long as the table does.
struct GoodCase {
  const char* name;
  std::vector<std::string_view> arguments;
  std::function<void(Settings&)> expected;  // applied to settings with nothing set
};

// Options are applied in order to one Settings, and a repeated group changes just what it names:
// "sine,f=5" then "f=7,gain=#0" on channel 4 keeps the sine, replaces 5 by 7 and adds rung 0. Each
// case gives -o because a line with neither an output file nor --measure is refused.
TEST(ParseCommandLine, ReadsEveryOptionIntoTheSettings) {
  const GoodCase kCases[] = {
      {"nothing set", {"-o", "a.png"}, [](Settings&) {}},
      {"channel group",
       {"--ch2", "square,f=1k,vpp=2,duty=25,noise=0,gain=500mV,pos=-1", "-o", "a.png"},
       [](Settings& s) {
         // Fields left out here keep their defaults, as do settings the group does not name. The
         // sensitivities climb 1, 2, 5 from 1 uV at #0, three rungs to a decade: 1 V is #18, so
         // 500 mV is #17. The bare k in f=1k multiplies by 1000 without a unit.
         s.channels[2] = {.forme = FormeRectangle,
                          .frequence = 1000,
                          .vpp = 2,
                          .duty_cycle = 25,
                          .niveau_bruit = 0,
                          .index_gain = 17,
                          .decalage_vertical = -1};
       }},
      {"attached group",
       {"--ch1=Triangle,phase=-90,offset=0.5", "-o", "a.png"},
       [](Settings& s) { s.channels[1] = {.forme = FormeTriangle, .offset = 0.5, .phase = -90}; }},
      {"coupling and trigger, its items in any order",
       {"--ch2", "coupling=AC", "--trigger", "hfreject,mode=normal,CH2,level=-1.5V,slope=falling",
        "-o", "a.png"},
       [](Settings& s) {
         // A coupling given alone leaves the channel's waveform at its default.
         s.channels[2].couplage = CouplageAC;
         // Channel 2 and its level of -1.5 V, then three flags that stand between them for the
         // falling slope, the normal mode and hfreject. The channel comes third on the command
         // line, so its place in the list must not matter.
         s.trigger = TriggerSettings{2, -1.5, true, true, true};
       }},
      {"trigger off",
       {"--trigger", "off", "-o", "a.png"},
       [](Settings& s) { s.trigger = TriggerSettings{}; }},
      {"channel off",
       {"--ch3", "off", "-o", "a.png"},
       [](Settings& s) { s.channels[3].forme = FormeOff; }},
      {"french waveform names",
       {"--ch1", "continu", "--ch2", "sinus", "--ch3", "rectangle", "-o", "a.png"},
       [](Settings& s) {
         // The French names give the same waveforms as dc, sine and square; "rectangle" and
         // "carré" are two words for one of them.
         s.channels[1].forme = FormeContinu;
         s.channels[2].forme = FormeSinus;
         s.channels[3].forme = FormeRectangle;
       }},
      {"groups merge, later values win",
       {"--ch4", "sine,f=5", "--ch4", "f=7,gain=#0", "-o", "a.png"},
       [](Settings& s) { s.channels[4] = {.forme = FormeSinus, .frequence = 7, .index_gain = 0}; }},
      {"typeset minus signs",
       {"--ch1", "offset=\u22125V,phase=\u221290\u00B0,pos=\u22121.5", "-o", "a.png"},
       [](Settings& s) {
         // U+2212 must count as a minus sign in each of the three values, and the degree sign as
         // the unit of the phase. No waveform is named, so none is set.
         s.channels[1] = {.offset = -5, .phase = -90, .decalage_vertical = -1.5};
       }},
      {"decomposed accents and no-break spaces, read as meant",
       {"--ch1", "carre\u0301,f=1\u00A0kHz,vpp=2\u202FV", "-o", "a.png"},
       [](Settings& s) { s.channels[1] = {.forme = FormeRectangle, .frequence = 1000, .vpp = 2}; }},
      {"time base label",
       {"--timebase", "2 ms", "-o", "a.png"},
       [](Settings& s) { s.index_basedetemps = 19; }},
      {"time base index",
       {"--timebase=#0", "-o", "a.png"},
       [](Settings& s) { s.index_basedetemps = 0; }},
      {"units, blanks and accents",
       {"--ch1",
        "carr\u00E9,f=1.5 kHz,vpp=4V,offset=-200mV,phase=90\u00B0,duty=25%,noise=10 mV,"
        "gain=2 V/div,pos=-1.5V",
        "--timebase", "500 \u00B5s", "-o", "a.png"},
       [](Settings& s) {
         // Prefixes are resolved to base units: 1.5 kHz is stored as 1500, -200 mV as -0.2 and 10
         // mV as 0.01. The "/div" is accepted after the volts of a gain, and 2 V/div is one rung
         // above 1 V at #18, hence 19.
         s.channels[1] = {.forme = FormeRectangle,
                          .frequence = 1500,
                          .vpp = 4,
                          .offset = -0.2,
                          .duty_cycle = 25,
                          .niveau_bruit = 0.01,
                          .phase = 90,
                          .index_gain = 19,
                          .decalage_vertical = -1.5};
         // Time bases climb 1, 2, 5 as well, but from 1 ns at #0: 1 us is #9 and 100 us is #15, so
         // 500 us is #17. By the same count the 2 ms of the earlier case is #19.
         s.index_basedetemps = 17;
       }},
      {"scale", {"--scale", "3", "-o", "a.png"}, [](Settings&) {}},
      {"grid 2", {"--grid", "2", "-o", "a.png"}, [](Settings& s) { s.grille = 2; }},
      {"grid off", {"--grid=off", "-o", "a.png"}, [](Settings& s) { s.grille = 3; }},
      {"dots of 2",
       {"--trace", "dots:2", "-o", "a.png"},
       [](Settings& s) {
         // "dots:2" sets two fields, the style and the size. Plain "lines" in the next case sets
         // the style alone and leaves the size at its default.
         s.vecteur = false;
         s.epaisseur_vecteur = 2;
       }},
      {"lines keep their size",
       {"--trace", "lines", "-o", "a.png"},
       [](Settings& s) { s.vecteur = true; }},
      {"seed", {"--seed", "1700000000", "-o", "a.png"}, [](Settings& s) { s.seed = 1700000000; }},
  };
  for (const GoodCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Starts from the defaults, so each case's lambda states just what its arguments change.
    Settings expected;
    c.expected(expected);
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.action, Action::Render);
    // Compares the settings as a whole, so an option that also disturbs some other field fails
    // here. This is what the "scale" case relies on: --scale 3 must leave the settings as they
    // were.
    EXPECT_TRUE(line.settings == expected);
  }
}

// The format follows the extension whatever its case, so "Q1.BMP" is a BMP and "a.Jpeg" a JPEG.
// The dot in "dir.v2/a.jpg" belongs to the folder and must not be taken for the extension's. A
// lone "-" means PNG on standard output. When -o is repeated, the last one gives both the name and
// the format.
TEST(ParseCommandLine, TellsTheFormatFromTheOutputName) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* output;
    OutputFormat format;
  };
  const Case kCases[] = {
      {{"-o", "a.png"}, "a.png", OutputFormat::Png},
      {{"-oQ1.BMP"}, "Q1.BMP", OutputFormat::Bmp},
      {{"--output", "dir.v2/a.jpg"}, "dir.v2/a.jpg", OutputFormat::Jpeg},
      {{"--output=a.Jpeg"}, "a.Jpeg", OutputFormat::Jpeg},
      {{"-o", "-"}, "-", OutputFormat::PngOnStandardOutput},
      {{"-o", "a.bmp", "-o", "b.png"}, "b.png", OutputFormat::Png},
  };
  for (const Case& c : kCases) {
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.output, c.output);
    EXPECT_EQ(line.format, c.format) << c.output;
  }
}

// The value of --measure is optional, so it has to be attached with "=": a separate word is read
// as an argument of its own, and "--measure csv" is refused for that reason. Measuring also does
// away with the need for -o, which leaves the output name empty.
TEST(ParseCommandLine, MeasureTakesItsFormatOnlyAttached) {
  struct Case {
    std::vector<std::string_view> arguments;
    // Holds no value when --measure was not given, which differs from the plain --measure that
    // means Text.
    std::optional<MeasureFormat> measure;
    const char* output;
  };
  const Case kCases[] = {
      {{"--measure"}, MeasureFormat::Text, ""},
      {{"--measure=csv", "--ch2", "off"}, MeasureFormat::Csv, ""},
      {{"--measure", "-o", "a.png"}, MeasureFormat::Text, "a.png"},
      {{"-o", "a.png"}, std::nullopt, "a.png"},
  };
  for (const Case& c : kCases) {
    const CommandLine line = Parse(c.arguments);
    // front() needs at least one argument, so a case with an empty list cannot be added to this
    // table.
    EXPECT_EQ(line.measure, c.measure) << c.arguments.front();
    EXPECT_EQ(line.output, c.output);
  }
}

// The help is written by hand, apart from the table the parser reads the keys from.
TEST(HelpText, NamesEveryKeyOfAChannelGroup) {
  const std::string help = HelpText(Language::en);
  for (const EntryFieldRule& rule : kEntryFields) {
    // The blank before the key and the "=" after it keep a short key from being found inside a
    // longer word: for f the search is " f=", which the end of another key cannot match.
    EXPECT_NE(help.find(" " + std::string(rule.key) + "="), std::string::npos) << rule.key;
  }
}

TEST(ParseCommandLine, HelpAndVersionNeedNothingElse) {
  EXPECT_EQ(Parse({"--help"}).action, Action::ShowHelp);
  EXPECT_EQ(Parse({"-h"}).action, Action::ShowHelp);
  // Options read before --version do no harm, and the missing -o is not reported.
  EXPECT_EQ(Parse({"--ch1", "sine", "--version"}).action, Action::ShowVersion);
}

// Catches UsageError alone, so an exception of another type escapes and fails the test that called
// it.
std::string ErrorOf(const std::vector<std::string_view>& arguments) {
  try {
    Parse(arguments);
  } catch (const UsageError& error) {
    return error.what();
  }
  // Stands for a line that was accepted. It begins like none of the messages expected below, so a
  // case that is wrongly accepted fails.
  return "no error";
}

// Most cases leave out -o yet expect the message about their own fault, so the missing output file
// must be reported only after the arguments have been read. A message names the option, then the
// item at fault rather than the whole group: "sine,f=abc" on channel 2 gives "--ch2 f=abc". An
// attached value is shown after a blank, as "--output picture".
TEST(ParseCommandLine, RefusesWhatItCannotReadNamingTheOption) {
  struct Case {
    std::vector<std::string_view> arguments;
    // May be just the beginning of the message, since the comparison below is by prefix.
    std::string message;
  };
  // 400 digits exceed the largest double, about 1.8e308. The message shortens the item to 60
  // characters: "f=", 57 ones and the ellipsis. The table holds a view of this string, so it must
  // outlive the table.
  const std::string long_number = "f=" + std::string(400, '1');
  const Case kCases[] = {
      {{}, "no output file: give -o FILE, or -o - for PNG on standard output"},
      {{"--ch1", "off"}, "no output file: give -o FILE, or -o - for PNG on standard output"},
      {{"-o", "a.gif"}, "-o a.gif: unknown picture type"},
      {{"--output=picture"}, "--output picture: unknown picture type"},
      {{"--frobnicate", "-o", "a.png"}, "unknown option '--frobnicate'"},
      {{"--ch5", "off"}, "unknown option '--ch5'"},
      {{"--ch", "off"}, "unknown option '--ch'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--Grid", "2"}, "unknown option '--Grid'"},
      {{"a.png"}, "unexpected argument 'a.png'"},
      {{"-o", "a.png", "-"}, "unexpected argument '-'"},
      {{"-o"}, "option '-o' needs a value"},
      {{"--timebase"}, "option '--timebase' needs a value"},
      {{"--help=please"}, "option '--help' takes no value"},
      {{"--ch1", "sawtooth"},
       "--ch1 sawtooth: unknown waveform (off, dc, sine, square or triangle; arr\u00EAt, continu, "
       "sinus, carr\u00E9 or rectangle)"},
      {{"--ch1", "freq=5"},
       "--ch1 freq=5: unknown setting (f, vpp, offset, phase, duty, noise, "
       "gain, pos or coupling)"},
      {{"--ch2", "sine,f=abc"}, "--ch2 f=abc: not a number"},
      {{"--ch2", "coupling=ca"}, "--ch2 coupling=ca: expected dc, ac or gnd"},
      {{"--xy", "1"},
       "--xy 1: expected the channel across and the channel up, such as 1,2, or off"},
      {{"--xy", "1,5"}, "--xy 1,5: expected the channel across"},
      {{"--xy", "1,2,3"}, "--xy 1,2,3: expected the channel across"},
      {{"--spectrum", "5"},
       "--spectrum 5: expected a channel, 1 to 4, then ,db for decibels, or off"},
      {{"--spectrum", "1,log"}, "--spectrum 1,log: expected a channel"},
      {{"--math", "1*2"}, "--math 1*2: expected two channels and + or - between them"},
      {{"--math", "1-5"}, "--math 1-5: expected two channels and + or - between them"},
      {{"--math", "1-2,gain=3V"}, "--math gain=3V: not a rung; the nearest are 2V and 5V"},
      {{"--math", "1-2,offset=1V"}, "--math offset=1V: unknown math setting (gain or pos)"},
      {{"--trigger", "level=1V"},
       "--trigger level=1V: name the channel it triggers on, ch1 to ch4"},
      {{"--trigger", "ch5,level=1V"},
       "--trigger ch5: unknown trigger setting (ch1 to ch4, level, slope, mode or hfreject)"},
      {{"--trigger", "ch1,level=1Hz"},
       "--trigger level=1Hz: expected volts, such as 1.5V or -200mV"},
      {{"--trigger", "ch1,level=1,5V"}, "--trigger level=1,5V: use a point: level=1.5V"},
      {{"--trigger", "ch1,slope=up"}, "--trigger slope=up: expected rising or falling"},
      {{"--trigger", "ch1,mode=single"}, "--trigger mode=single: expected auto or normal"},
      {{"--ch2", "f=k"}, "--ch2 f=k: not a number"},
      {{"--ch2", "f="}, "--ch2 f=: not a number"},
      {{"--ch2", "f=4V"}, "--ch2 f=4V: expected a frequency in Hz, such as 1kHz or 50 Hz"},
      {{"--ch2", "vpp=4Hz"}, "--ch2 vpp=4Hz: expected a voltage in V"},
      {{"--ch2", "phase=90%"}, "--ch2 phase=90%: expected an angle in degrees"},
      {{"--ch2", "duty=25m%"}, "--ch2 duty=25m%: expected a percentage"},
      // A decimal comma splits a value in two; the message gives the user's word with a point.
      {{"--ch1", "sine,f=1,5kHz"}, "--ch1 f=1,5kHz: use a point: f=1.5kHz"},
      {{"--ch2", "vpp=1,5"}, "--ch2 vpp=1,5: use a point: vpp=1.5"},
      {{"--ch2", "offset=-1,25V,vpp=2"}, "--ch2 offset=-1,25V: use a point: offset=-1.25V"},
      {{"--ch2", "offset=\u22121,5"}, "--ch2 offset=\u22121,5: use a point: offset=\u22121.5"},
      {{"--ch2", "phase=22,5\u00B0"}, "--ch2 phase=22,5\u00B0: use a point: phase=22.5\u00B0"},
      {{"--ch4", "gain=0,5V"}, "--ch4 gain=0,5V: use a point: gain=0.5V"},
      {{"--timebase", "0,5ms"}, "--timebase 0,5ms: use a point: 0.5ms"},
      {{"--ch2", "f=1.5,5"}, "--ch2 5: a number without its key; the decimal separator is a point"},
      {{"--ch2", "sine,5"}, "--ch2 5: a number without its key; the decimal separator is a point"},
      {{"--ch3", "square,,f=1"}, "--ch3 square,,f=1: empty setting between commas"},
      {{"--ch3", ""}, "--ch3 : empty setting between commas"},
      {{"--ch4", "gain=1"},
       "--ch4 gain=1: give a rung with its unit, such as 1V; rungs near it: 500mV 1V 2V"},
      {{"--ch4", "gain=18"},
       "--ch4 gain=18: give a rung with its unit, such as 20V; rungs near it: 10V 20V 50V"},
      {{"--ch4", "gain=0.0001"},
       "--ch4 gain=0.0001: give a rung with its unit, such as 100\u00B5V; rungs near it: 50\u00B5V "
       "100\u00B5V 200\u00B5V"},
      {{"--ch4", "gain=3V"}, "--ch4 gain=3V: not a rung; the nearest are 2V and 5V"},
      {{"--ch4", "gain=1kV"}, "--ch4 gain=1kV: not a rung; the nearest are 200V and 500V"},
      {{"--ch4", "gain=#27"}, "--ch4 gain=#27: no such rung; the indexes run from #0 to #26"},
      {{"--ch4", "gain=2ms"}, "--ch4 gain=2ms: expected a sensitivity in V, such as 500mV"},
      {{"--ch4", "gain=big"}, "--ch4 gain=big: not a sensitivity (1\u00B5V to 500V per division"},
      {{"--timebase", "2"},
       "--timebase 2: give a rung with its unit, such as 2s; rungs near it: 1s 2s 5s"},
      {{"--timebase", "3ms"}, "--timebase 3ms: not a rung; the nearest are 2ms and 5ms"},
      {{"--timebase", "0.5ns"}, "--timebase 0.5ns: not a rung; the nearest are 1ns and 2ns"},
      {{"--timebase", "#34"}, "--timebase #34: no such rung; the indexes run from #0 to #33"},
      {{"--timebase", "#-1"}, "--timebase #-1: no such rung"},
      {{"--timebase", "#"}, "--timebase #: not a time base"},
      {{"--timebase", "2V"}, "--timebase 2V: expected a time base in s, such as 2ms"},
      {{"--scale", "0"}, "--scale 0: expected a whole number from 1 to 8"},
      {{"--scale", "12"}, "--scale 12: expected a whole number from 1 to 8"},
      {{"--grid", "3"}, "--grid 3: expected 1, 2 or off"},
      {{"--trace", "dots:4"}, "--trace dots:4: expected lines or dots, then :1, :2 or :3"},
      {{"--trace", "dots:"}, "--trace dots:: expected lines or dots"},
      {{"--trace", "wavy:1"}, "--trace wavy:1: expected lines or dots"},
      {{"--seed", "soon"}, "--seed soon: expected a whole number of seconds"},
      {{"--seed", "123456789012345678901234"},
       "--seed 123456789012345678901234: too many digits for a number of seconds"},
      {{"--ch2", long_number},
       "--ch2 f=" + std::string(57, '1') + "\u2026: too many digits, or too large an exponent"},
      {{"--ch2", "vpp=1e999"}, "--ch2 vpp=1e999: too many digits, or too large an exponent"},
      {{"--ch1", "f=1\u00A0kHz\u202E"}, "--ch1 f=1 kHz\\u202e: expected a frequency in Hz"},
      {{"--ch1", "carr\u00E9\u200B"}, "--ch1 carr\u00E9\\u200b: unknown waveform"},
      {{"--measure=xml"},
       "--measure xml: expected --measure for a table to read, or --measure=csv"},
      {{"--measure", "csv"}, "unexpected argument 'csv'"},
      {{"--measure", "-o", "-"},
       "--measure prints on standard output, which -o - already takes for the picture"},
  };
  for (const Case& c : kCases) {
    const std::string error = ErrorOf(c.arguments);
    // A prefix is enough, so long messages such as the one for --xy need to be spelled out in full
    // just once.
    EXPECT_TRUE(error.starts_with(c.message))
        << "expected: " << c.message << "\n  actual: " << error;
  }
}

// Whole numbers between commas are separate settings, not a decimal comma.
TEST(ParseCommandLine, ReadsWholeNumbersBeforeTheNextSetting) {
  // What follows "f=1" here has its own key, unlike the 5kHz of "f=1,5kHz", so the comma separates
  // two settings. The -o is needed: without it the line would be refused for its missing output.
  EXPECT_EQ(ErrorOf({"--ch1", "f=1,vpp=2,sine", "-o", "a.png"}), "no error");
}

}  // namespace
}  // namespace morvane
