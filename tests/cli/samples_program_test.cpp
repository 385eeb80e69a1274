// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/run_program.h"
#include "render/canvas.h"
#include "settings/render_oscillogram.h"
#include "support/external_tool.h"
#include "support/png_io.h"
#include "support/scratch_folder.h"

namespace morvane {
namespace {

struct SampleTable {
  std::string header;
  std::vector<std::vector<double>> rows;
};

// Reads the table back: every field must be a whole number text.
SampleTable ReadSampleTable(const std::filesystem::path& path, char separator) {
  std::ifstream file(path);
  SampleTable table;
  std::getline(file, table.header);
  for (std::string line; std::getline(file, line);) {
    std::vector<double>& row = table.rows.emplace_back();
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, separator);) {
      double value = 0;
      const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
      EXPECT_TRUE(error == std::errc{} && end == field.data() + field.size()) << field;
      row.push_back(value);
    }
  }
  return table;
}

// The row and the column of a sample as the trace maps it, worked out apart from the drawing
// code: column i / 8, row trunc(y - 0.5 + 20) in extended precision, y the stored double.
Point MappedPixel(int i, double volts, double gain, double position) {
  const long double top = 4 * static_cast<long double>(gain) - position;
  const auto y = static_cast<double>((top - volts) * 256 / (8 * static_cast<long double>(gain)));
  return {i / 8, static_cast<int>(std::trunc((y - 0.5L) + 20))};
}

// The screen's inside, which neither the frame, nor the marker column, nor the bands repaint.
bool InsideScreen(Point p) { return p.x >= 1 && p.x <= 499 && p.y >= 21 && p.y <= 273; }

struct ChannelCase {
  int channel;
  double gain;  // V/div, as --chN gain= gives it below
  double position;
};

struct SettingsCase {
  const char* name;
  std::vector<std::string> settings;
  std::vector<ChannelCase> channels;  // the active ones, in order
  double time_base;
};

// Times are i x time base x 0.0025 in extended precision; each channel's coloured pixels inside
// the screen are exactly its samples' mapped points, less those a later channel drew over.
TEST(SamplesProgram, EachSampleIsWhereItsTraceDrewIt) {
  const ScratchFolder folder;
  const SettingsCase kCases[] = {
      {"start-up channels", {}, {{1, 1, 0}, {2, 1, 0}}, 1e-3},
      {"noisy square and triangle, other gains and positions",
       {"--ch1", "square,f=3.3kHz,vpp=3V,duty=20%,noise=80mV,gain=500mV,pos=-0.7V", "--ch2",
        "triangle,f=2kHz,vpp=12V,offset=1V,duty=70%,noise=0,gain=5V,pos=2V", "--timebase", "200us"},
       {{1, 0.5, -0.7}, {2, 5, 2}},
       200e-6},
      {"four channels",
       {"--ch1", "off", "--ch2", "dc,offset=-1.5V,noise=0.3V", "--ch3", "sine,f=40,vpp=2,phase=45",
        "--ch4", "carré,f=25,vpp=1,gain=200mV", "--timebase", "10 ms"},
       {{2, 1, 0}, {3, 1, 0}, {4, 0.2, 0}},
       10e-3},
  };
  for (const SettingsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.settings;
    const std::filesystem::path picture = folder / "p.png";
    const std::filesystem::path samples = folder / "s.csv";
    arguments.insert(arguments.end(), {"--trace", "dots:1", "--seed", "1700000000", "-o",
                                       picture.string(), "--samples", samples.string()});
    const SpawnedRun run = RunRenderProgram(arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const SampleTable table = ReadSampleTable(samples, ',');
    // The text reads back to the very doubles of the drawing.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    RenderOscillogram(ParseCommandLine(views).settings);
    const SweepSamples expected = DrawnSamples();
    ASSERT_EQ(expected.values.size(), c.channels.size());
    for (std::size_t k = 0; k < c.channels.size(); ++k) {
      EXPECT_EQ(expected.channels[k], c.channels[k].channel);
      for (std::size_t i = 0; i < 4008 && i < table.rows.size(); ++i) {
        ASSERT_EQ(table.rows[i].at(k + 1), expected.values[k][i]) << "sample " << i;
      }
    }
    std::string header = "# time (s)";
    for (const ChannelCase& channel : c.channels) {
      header += ",channel " + std::to_string(channel.channel) + " (V)";
    }
    EXPECT_EQ(table.header, header);
    ASSERT_EQ(table.rows.size(), 4008u);
    for (int i = 0; i < 4008; ++i) {
      ASSERT_EQ(table.rows[std::size_t(i)].size(), c.channels.size() + 1);
      const double time = static_cast<double>(i * static_cast<long double>(c.time_base) * 0.0025L);
      ASSERT_EQ(table.rows[std::size_t(i)][0], time) << "sample " << i;
    }
    const Canvas drawn = ReadPng(picture);
    std::vector<std::set<std::pair<int, int>>> mapped(c.channels.size());
    for (std::size_t k = 0; k < c.channels.size(); ++k) {
      for (int i = 0; i < 4008; ++i) {
        const Point p = MappedPixel(i, table.rows[std::size_t(i)][k + 1], c.channels[k].gain,
                                    c.channels[k].position);
        if (InsideScreen(p)) mapped[k].insert({p.x, p.y});
      }
    }
    for (std::size_t k = 0; k < c.channels.size(); ++k) {
      SCOPED_TRACE("channel " + std::to_string(c.channels[k].channel));
      const Colour colour = ChannelColour(c.channels[k].channel);
      int unexplained = 0;
      int missing = 0;
      for (int y = 21; y <= 273; ++y) {
        for (int x = 1; x <= 499; ++x) {
          const bool is_sample = mapped[k].contains({x, y});
          bool drawn_over = false;
          for (std::size_t later = k + 1; later < c.channels.size(); ++later) {
            drawn_over = drawn_over || mapped[later].contains({x, y});
          }
          if (drawn.Pixel(x, y) == colour && !is_sample) ++unexplained;
          if (is_sample && !drawn_over && drawn.Pixel(x, y) != colour) ++missing;
        }
      }
      EXPECT_GT(mapped[k].size(), 100u);
      EXPECT_EQ(unexplained, 0);
      EXPECT_EQ(missing, 0);
    }
  }
}

// The table as numpy and a spreadsheet read it: numpy.loadtxt takes it as it is, header and
// all, and gets the very doubles Python reads from each field.
TEST(SamplesProgram, NumpyLoadsBothTablesAsTheyAre) {
  const ScratchFolder folder;
  const char* const kScript =
      "import sys, numpy\n"
      "path, separator = sys.argv[1], sys.argv[2]\n"
      "table = numpy.loadtxt(path, delimiter=separator if separator != 'blank' else None)\n"
      "rows = [[float(f) for f in line.split()] if separator == 'blank' else\n"
      "        [float(f) for f in line.split(separator)]\n"
      "        for line in open(path) if not line.startswith('#')]\n"
      "print(table.shape, numpy.array_equal(table, numpy.array(rows)))\n";
  struct TableCase {
    const char* name;
    const char* separator;  // as numpy.loadtxt is told
  };
  const TableCase kCases[] = {{"s.csv", ","}, {"s.tsv", "blank"}};
  for (const TableCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path samples = folder / c.name;
    const SpawnedRun run =
        RunRenderProgram({"--ch3", "triangle", "--seed", "3", "--samples", samples.string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(folder.Names().count("p.png"), 0u);
    const ToolResult numpy =
        RunTool(MORVANE_PYTHON3, {"-c", kScript, samples.string(), c.separator});
    EXPECT_EQ(numpy.exit_code, 0);
    EXPECT_EQ(numpy.output, "(4008, 4) True\n");
  }
}

}  // namespace
}  // namespace morvane
